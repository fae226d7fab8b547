#pragma once

#include <string>
#include <vector>

// One entry of a score: what sounds and for how many beats. The pitch is a note name in
// scientific notation ("G4", "F#3", "Bb4"; A4 is the A above middle C), several names with
// blanks between them sound together ("F3 A3 C4"), and "-" is a rest. A chord line writes
// chord symbols instead ("F", "Gm", "C7"), which the arrangement turns into voicings.
struct Note {
    std::string pitch;
    double beats;
};

// Note names, chord symbols and small operations on lines of notes.
namespace notes {

// MIDI number of a note name (A4 = 69, C4 = 60), or -1 for anything that is not one.
int semitone(const std::string& name);
// Frequency in equal temperament with A4 = 440 Hz; 0 for a rest or an unknown name.
double frequency(const std::string& name);
double frequency(int semitone);
// The name of a MIDI number, with sharps: 61 -> "C#4".
std::string name(int semitone);

// The pitch classes of a chord symbol (0 = C .. 11 = B), root first: "F" -> {5, 9, 0},
// "Gm" -> {7, 10, 2}, "C7" -> {0, 4, 7, 10}. Empty for a rest or an unknown symbol.
// Known kinds: major, "m", "7", "m7", "maj7", "6", "sus4".
std::vector<int> chordTones(const std::string& symbol);
// The chord's tones as MIDI numbers in the range from..to (both included), lowest first.
std::vector<int> voicing(const std::string& symbol, int from, int to);
// The chord's root as a MIDI number in from..from+11.
int root(const std::string& symbol, int from);

// Beats of a line.
double length(const std::vector<Note>& line);
// The notes of a line that begin in [from, to) beats, cut off at to.
std::vector<Note> excerpt(const std::vector<Note>& line, double from, double to);
// The line moved by the given number of semitones (rests stay rests).
std::vector<Note> transposed(const std::vector<Note>& line, int semitones);

} // namespace notes
