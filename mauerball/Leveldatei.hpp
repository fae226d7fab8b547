#pragma once

#include <array>
#include <istream>

namespace mauerball {

// What a level file says about the 15 x 15 cells of the field, before any brick is made: 225
// cell characters in reading order (row 0 from column 0 to 14, then row 1, ...), whitespace
// skipped wherever it stands, so 15 lines of 15 characters with either line end read the
// same as the 225 characters on one line.

constexpr int LevelColumns = 15;
constexpr int LevelRows = 15;

// A level file is looked at no further than this many bytes, however much whitespace it holds.
constexpr long LevelReadLimit = 1 << 20;

// [column][row]: KindF, KindP or KindN for "F", "P" and "N", 0 for any other character.
using Cells = std::array<std::array<int, LevelRows>, LevelColumns>;

// Cells the file does not reach are empty, and nothing after the 225th cell character is
// taken from the stream. A file is looked at no further than its first MiB, however much
// whitespace it holds.
Cells readLevel(std::istream& level);

} // namespace mauerball
