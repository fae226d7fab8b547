#include "Leveldatei.hpp"

#include "Stein.hpp"

#include <cctype>
#include <string>

namespace mauerball {

namespace {
const int NoCell = std::char_traits<char>::eof();

// The next cell character, whitespace skipped wherever it stands; NoCell at the end of the
// file or of what is looked at.
int nextCell(std::istream& in, long& looked) {
    while (looked < LevelReadLimit) {
        const int ch = in.get();
        ++looked;
        if (ch == NoCell || !std::isspace(ch))
            return ch;
    }
    return NoCell;
}

// The brick a cell character stands for, 0 for an empty cell.
int kindOf(int ch) {
    switch (ch) {
    case 'F':
        return KindF;
    case 'P':
        return KindP;
    case 'N':
        return KindN;
    default:
        return 0;
    }
}
} // namespace

Cells readLevel(std::istream& level) {
    Cells cells{};
    // A file that ends early leaves the remaining cells empty.
    long looked = 0;
    for (int i = 0; i < LevelRows * LevelColumns; ++i)
        cells[i % LevelColumns][i / LevelColumns] = kindOf(nextCell(level, looked));
    return cells;
}

} // namespace mauerball
