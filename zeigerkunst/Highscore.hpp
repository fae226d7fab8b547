#pragma once

#include "Zustand.hpp"

#include <array>
#include <istream>
#include <string>

namespace zeigerkunst {

// The ten best results, kept in a small text file: one value per line, best first.

extern const char* const HighscorePath; // "../../Daten/Zeigerkunst/Highscore.txt"

using StoredList = std::array<float, StoredScores>;
using RankedList = std::array<float, ListLines>;

// Reads up to ten values. Reading stops at the first value that cannot be read (garbage, a
// number too large for a float, nan or inf): it and every later one count as 0. Only the
// first few kilobytes of a file are looked at, however large it is; a missing file is ten 0s.
// clean, when given, tells whether the values read were all the file held (blanks aside), so
// that a rewrite loses nothing of it; an empty file, as Entf leaves it, is clean.
StoredList readHighscores(std::istream& in, bool* clean = nullptr);
// unclean, when given, is left empty when the file read cleanly or is missing, and otherwise
// says what was wrong with it.
StoredList readHighscores(const std::string& path, std::string* unclean = nullptr);

// Best first. Equal values keep their order, so this run's value, which comes last, stands
// after stored values equal to it.
void bubbleSortDescending(RankedList& values);

// The line to mark: the first that holds exactly this run's score, or -1.
int markedLine(const RankedList& values, float runScore);

// A list line: the value with six decimals, e.g. "1234.500000".
std::string listString(float value);

// A file line: six significant digits, e.g. "1234.5\n" or "-31020.6\n".
std::string fileLine(float value);

// Writes the ten best (the first ten values) in file notation. The file is replaced as a
// whole (replaceFile): the new list goes to a file beside it first and takes its place only
// when complete, so a failed write leaves the old list as it was and is said on standard
// error. A list that did not read back cleanly (oldUnreadable says how) is kept as
// "Highscore.txt.alt" first. Returns whether the new list is in place.
bool writeHighscores(const std::string& path, const RankedList& values,
                     const std::string& oldUnreadable = {});

// Leaves the file there, empty, replaced as writeHighscores does and under the list's lock.
// Returns whether that worked.
bool emptyHighscores(const std::string& path);

// When the end screen begins: under the list's lock (HighscoreLock), reads the file, ranks
// this run's score among the stored values, fills the list lines (marking this run's) and
// saves the ten best. So two copies that end together both get their result into the list.
void buildAndSaveHighscores(const std::string& path);

// Each frame of the end screen: this run's score in points, centred near the bottom.
void updateScoreLine();

} // namespace zeigerkunst
