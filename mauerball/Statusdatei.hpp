#pragma once

#include <cstdint>
#include <istream>
#include <string>

// The status file keeps the number of the level to play between runs: decimal digits, no
// sign, no padding, no line end. Readers skip leading whitespace and a plus sign, so a
// hand-written "3\n", " 007" or "+3" works too.

// The level the file names; 0 when it is missing, holds no number, or a number beyond the
// 16-bit levels (a file this game never writes).
std::uint16_t readStatus(std::istream& in);
std::uint16_t readStatus(const std::string& path);

// Replaces the file with the level number: written beside it first, flushed to the disk and
// then renamed over it, so a crash, a full disk or a read-only folder leaves the old file
// whole. False when the new file could not take its place.
bool writeStatus(const std::string& path, std::uint16_t level);
