// The brick game's level and status corpora and the inputs that once broke their readers, fed
// through the readers the game uses, so the promises in Zusagen.hpp hold without clang.
#include "Corpus.hpp"
#include "Promises.hpp"

#include "Feld.hpp"
#include "Leveldatei.hpp"
#include "Statusdatei.hpp"

#include <gtest/gtest.h>

#include <sstream>

using namespace mauerball;

using corpus::inputs;
using corpus::TempFile;

namespace {

TEST(LeserKorpus, EveryLevelAndStatusInputKeepsTheReadersPromises) {
    for (const char* reader : {"Level", "Status"}) {
        const auto files = inputs(reader);
        ASSERT_FALSE(files.empty()) << "no corpus for " << reader;
        for (const auto& [name, bytes] : files)
            EXPECT_EQ(reader == std::string("Level") ? levelPromises(bytes) : statusPromises(bytes), "")
                << reader << " " << name;
    }
}

// The field takes the cells the level names and stands each brick at its cell of the grid,
// 46 x 34 pixels apart from (167, 129).
TEST(LeserKorpus, EveryLevelInputFillsTheFieldWithBricksAtTheirCells) {
    Feld field;
    for (const auto& [name, bytes] : inputs("Level")) {
        std::istringstream forCells(bytes);
        const Cells cells = readLevel(forCells);
        std::istringstream forField(bytes);
        field.load(forField);
        for (int c = 0; c < Feld::Columns; ++c)
            for (int r = 0; r < Feld::Rows; ++r) {
                const Stein* brick = field.cell(c, r);
                ASSERT_EQ(brick ? brick->kind() : 0, cells[c][r]) << name << " cell " << c << "," << r;
                if (brick) {
                    EXPECT_EQ(brick->getPosition(), sf::Vector2f(167.f + 46.f * c, 129.f + 34.f * r))
                        << name << " cell " << c << "," << r;
                }
            }
    }
}

// The game opens the status file by path: the same bytes on the disk read the same.
TEST(LeserKorpus, AStatusFileReadsAsItsBytes) {
    for (const auto& [name, bytes] : inputs("Status")) {
        std::istringstream in(bytes);
        EXPECT_EQ(readStatus(TempFile(bytes).path()), readStatus(in)) << name;
    }
}

} // namespace
