#pragma once

#include <string>
#include <vector>

// One entry of a score: what sounds and for how many beats. The pitch is a note name in
// scientific notation ("G4", "F#3", "Bb4"; A4 is the A above middle C), several names with
// blanks between them sound together ("F3 A3 C4"), and "-" is a rest. A chord line writes
// chord symbols instead ("F", "Gm", "C7"), which the arrangement turns into voicings.
struct Note {
    std::string hoehe;
    double schlaege;
};

// Note names, chord symbols and small operations on lines of notes.
namespace noten {

// MIDI number of a note name (A4 = 69, C4 = 60), or -1 for anything that is not one.
int halbton(const std::string& name);
// Frequency in equal temperament with A4 = 440 Hz; 0 for a rest or an unknown name.
double frequenz(const std::string& name);
double frequenz(int halbton);
// The name of a MIDI number, with sharps: 61 -> "C#4".
std::string name(int halbton);

// The pitch classes of a chord symbol (0 = C .. 11 = B), root first: "F" -> {5, 9, 0},
// "Gm" -> {7, 10, 2}, "C7" -> {0, 4, 7, 10}. Empty for a rest or an unknown symbol.
// Known kinds: major, "m", "7", "m7", "maj7", "6", "sus4".
std::vector<int> akkordToene(const std::string& symbol);
// The chord's tones as MIDI numbers in the range von..bis (both included), lowest first.
std::vector<int> lage(const std::string& symbol, int von, int bis);
// The chord's root as a MIDI number in von..von+11.
int grundton(const std::string& symbol, int von);

// Beats of a line.
double laenge(const std::vector<Note>& linie);
// The notes of a line that begin in [von, bis) beats, cut off at bis.
std::vector<Note> ausschnitt(const std::vector<Note>& linie, double von, double bis);
// The line moved by the given number of semitones (rests stay rests).
std::vector<Note> versetzt(const std::vector<Note>& linie, int halbtoene);

} // namespace noten
