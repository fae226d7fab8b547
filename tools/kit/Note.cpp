#include "Note.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace noten {

namespace {

// Semitone of a letter above C, in the C major scale.
int stammton(char buchstabe) {
    switch (buchstabe) {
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
// C (0..11) or -1. weiter is where the rest begins.
int tonklasse(const std::string& text, std::size_t& weiter) {
    if (text.empty())
        return -1;
    int ton = stammton(text[0]);
    if (ton < 0)
        return -1;
    weiter = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        ton += text[1] == '#' ? 1 : -1;
        weiter = 2;
    }
    return (ton + 12) % 12;
}

struct Akkordart {
    const char* zeichen;
    std::vector<int> stufen; // semitones above the root
};

const std::vector<Akkordart>& akkordarten() {
    static const std::vector<Akkordart> arten = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"sus4", {0, 5, 7}},
    };
    return arten;
}

} // namespace

int halbton(const std::string& name) {
    std::size_t weiter = 0;
    if (tonklasse(name, weiter) < 0 || name.size() != weiter + 1 || name[weiter] < '0' || name[weiter] > '9')
        return -1;
    const int oktave = name[weiter] - '0';
    // Counted from the letter, so B#3 is C4 and Cb4 is B3.
    int stamm = stammton(name[0]);
    if (weiter == 2)
        stamm += name[1] == '#' ? 1 : -1;
    return 12 * (oktave + 1) + stamm;
}

double frequenz(int halbton) {
    return 440.0 * std::pow(2.0, (halbton - 69) / 12.0);
}

double frequenz(const std::string& name) {
    const int h = halbton(name);
    return h < 0 ? 0.0 : frequenz(h);
}

std::string name(int halbton) {
    static const char* const namen[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const int oktave = halbton / 12 - 1;
    return std::string(namen[((halbton % 12) + 12) % 12]) + std::to_string(oktave);
}

std::vector<int> akkordToene(const std::string& symbol) {
    std::size_t weiter = 0;
    const int grund = tonklasse(symbol, weiter);
    if (grund < 0)
        return {};
    const std::string art = symbol.substr(weiter);
    for (const Akkordart& a : akkordarten()) {
        if (art != a.zeichen)
            continue;
        std::vector<int> toene;
        for (int stufe : a.stufen)
            toene.push_back((grund + stufe) % 12);
        return toene;
    }
    return {};
}

std::vector<int> lage(const std::string& symbol, int von, int bis) {
    const std::vector<int> toene = akkordToene(symbol);
    std::vector<int> lage;
    for (int h = von; h <= bis; ++h)
        if (std::find(toene.begin(), toene.end(), ((h % 12) + 12) % 12) != toene.end())
            lage.push_back(h);
    return lage;
}

int grundton(const std::string& symbol, int von) {
    const std::vector<int> toene = akkordToene(symbol);
    if (toene.empty())
        return -1;
    return von + ((toene[0] - von) % 12 + 12) % 12;
}

double laenge(const std::vector<Note>& linie) {
    double summe = 0.0;
    for (const Note& n : linie)
        summe += n.schlaege;
    return summe;
}

std::vector<Note> ausschnitt(const std::vector<Note>& linie, double von, double bis) {
    constexpr double kEpsilon = 1e-9;
    std::vector<Note> teil;
    double schlag = 0.0;
    for (const Note& n : linie) {
        if (schlag + kEpsilon >= von && schlag + kEpsilon < bis)
            teil.push_back({n.hoehe, std::min(n.schlaege, bis - schlag)});
        schlag += n.schlaege;
    }
    return teil;
}

std::vector<Note> versetzt(const std::vector<Note>& linie, int halbtoene) {
    std::vector<Note> neu;
    for (const Note& n : linie) {
        std::istringstream namen(n.hoehe);
        std::string einzeln;
        std::string hoehe;
        while (namen >> einzeln) {
            const int h = halbton(einzeln);
            if (!hoehe.empty())
                hoehe += ' ';
            hoehe += h < 0 ? einzeln : name(h + halbtoene);
        }
        neu.push_back({hoehe, n.schlaege});
    }
    return neu;
}

} // namespace noten
