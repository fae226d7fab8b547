#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace mauerball {

// The status file keeps the number of the level to play between runs: decimal digits, no
// sign, no padding, no line end. Readers skip leading whitespace and a plus sign, so a
// hand-written "3\n", " 007" or "+3" works too.

// The level the file names; 0 when it is missing, holds no number, or a number beyond the
// 16-bit levels (a file this game never writes). clean, when given, tells whether the file
// held the number and blanks only, or only blanks: whether a rewrite loses nothing of it.
std::uint16_t readStatus(std::istream& in, bool* clean = nullptr);
// unclean, when given, is left empty when the file read cleanly or is missing, and otherwise
// says what was wrong with it.
std::uint16_t readStatus(const std::string& path, std::string* unclean = nullptr);

// Replaces the file with the level number (replaceFile): a crash, a full disk or a read-only
// folder leaves the old file whole, and a failure is said on standard error. A file that did
// not read cleanly is kept beside it as "Status.alt" first. False when the new file could not
// take its place. Two copies of the game that save at once: the last one's level stays.
bool writeStatus(const std::string& path, std::uint16_t level);

} // namespace mauerball
