#include "Note.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace notes {

namespace {

// Semitone of a letter above C, in the C major scale.
int natural(char letter) {
    switch (letter) {
    case 'C':
        return 0;
    case 'D':
        return 2;
    case 'E':
        return 4;
    case 'F':
        return 5;
    case 'G':
        return 7;
    case 'A':
        return 9;
    case 'B':
        return 11;
    default:
        return -1;
    }
}

// Reads a letter and an optional sharp or flat from the front of text; the semitone above
// C (0..11) or -1. next is where the rest begins.
int pitchClass(const std::string& text, std::size_t& next) {
    if (text.empty())
        return -1;
    int tone = natural(text[0]);
    if (tone < 0)
        return -1;
    next = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        tone += text[1] == '#' ? 1 : -1;
        next = 2;
    }
    return (tone + 12) % 12;
}

struct ChordKind {
    const char* sign;
    std::vector<int> steps; // semitones above the root
};

const std::vector<ChordKind>& chordKinds() {
    static const std::vector<ChordKind> kinds = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"sus4", {0, 5, 7}},
    };
    return kinds;
}

} // namespace

int semitone(const std::string& name) {
    std::size_t next = 0;
    if (pitchClass(name, next) < 0 || name.size() != next + 1 || name[next] < '0' || name[next] > '9')
        return -1;
    const int octave = name[next] - '0';
    // Counted from the letter, so B#3 is C4 and Cb4 is B3.
    int trunk = natural(name[0]);
    if (next == 2)
        trunk += name[1] == '#' ? 1 : -1;
    return 12 * (octave + 1) + trunk;
}

double frequency(int semitone) {
    return 440.0 * std::pow(2.0, (semitone - 69) / 12.0);
}

double frequency(const std::string& name) {
    const int h = semitone(name);
    return h < 0 ? 0.0 : frequency(h);
}

std::string name(int semitone) {
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const int octave = semitone / 12 - 1;
    return std::string(names[((semitone % 12) + 12) % 12]) + std::to_string(octave);
}

std::vector<int> chordTones(const std::string& symbol) {
    std::size_t next = 0;
    const int ground = pitchClass(symbol, next);
    if (ground < 0)
        return {};
    const std::string kind = symbol.substr(next);
    for (const ChordKind& a : chordKinds()) {
        if (kind != a.sign)
            continue;
        std::vector<int> tones;
        for (int step : a.steps)
            tones.push_back((ground + step) % 12);
        return tones;
    }
    return {};
}

std::vector<int> voicing(const std::string& symbol, int from, int to) {
    const std::vector<int> tones = chordTones(symbol);
    std::vector<int> voicing;
    for (int h = from; h <= to; ++h)
        if (std::find(tones.begin(), tones.end(), ((h % 12) + 12) % 12) != tones.end())
            voicing.push_back(h);
    return voicing;
}

int root(const std::string& symbol, int from) {
    const std::vector<int> tones = chordTones(symbol);
    if (tones.empty())
        return -1;
    return from + ((tones[0] - from) % 12 + 12) % 12;
}

double length(const std::vector<Note>& line) {
    double sum = 0.0;
    for (const Note& n : line)
        sum += n.beats;
    return sum;
}

std::vector<Note> excerpt(const std::vector<Note>& line, double from, double to) {
    constexpr double kEpsilon = 1e-9;
    std::vector<Note> part;
    double beat = 0.0;
    for (const Note& n : line) {
        if (beat + kEpsilon >= from && beat + kEpsilon < to)
            part.push_back({n.pitch, std::min(n.beats, to - beat)});
        beat += n.beats;
    }
    return part;
}

std::vector<Note> transposed(const std::vector<Note>& line, int semitones) {
    std::vector<Note> fresh;
    for (const Note& n : line) {
        std::istringstream names(n.pitch);
        std::string single;
        std::string pitch;
        while (names >> single) {
            const int h = semitone(single);
            if (!pitch.empty())
                pitch += ' ';
            pitch += h < 0 ? single : name(h + semitones);
        }
        fresh.push_back({pitch, n.beats});
    }
    return fresh;
}

} // namespace notes
