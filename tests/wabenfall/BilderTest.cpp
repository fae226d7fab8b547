// The battle's pictures as the generator paints them: stones that tile the board's cells and
// a board whose wells and walls lie where the game puts its stones.
#include "WabenfallPictures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace wabenfall {

namespace {

// The board is 16 x 15 cells at a pitch of 28 x 24 (even rows half a cell to the right) in a
// frame of 2 pixels; a stone is a pointy-top hexagon 28 wide and 32 high.
constexpr int Pitch = 28, RowPitch = 24, Frame = 2;
// The wedges between the halves at the top and at the bottom.
const std::pair<int, int> Wedges[] = {{6, 0},  {7, 0},  {8, 0},  {7, 1},  {8, 1},  {7, 2},
                                      {6, 14}, {7, 14}, {8, 14}, {7, 13}, {8, 13}, {7, 12}};

float brightness(const Colour& c) {
    return (c.r + c.g + c.b) / 3.f * 255.f;
}

TEST(Bilder, EveryStoneIsAHexagonThatTilesWithItsNeighbours) {
    for (int colour = 0; colour < 5; ++colour) {
        const Canvas stone = wabenfall::stone(colour);
        ASSERT_EQ(stone.width(), 28u);
        ASSERT_EQ(stone.height(), 32u);
        EXPECT_GT(stone.pixel(14, 16).a, 0.99f) << "colour " << colour;
        for (auto corner : {std::pair<unsigned, unsigned>{0, 0}, {27, 0}, {0, 31}, {27, 31}})
            EXPECT_LT(stone.pixel(corner.first, corner.second).a, 0.01f) << "colour " << colour;
        // Beside it, below-right and below-left: never two stones on one pixel.
        for (auto shift : {std::pair<int, int>{Pitch, 0}, {Pitch / 2, RowPitch}, {-Pitch / 2, RowPitch}})
            for (unsigned y = 0; y < 32; ++y)
                for (unsigned x = 0; x < 28; ++x) {
                    const int nx = static_cast<int>(x) - shift.first, ny = static_cast<int>(y) - shift.second;
                    if (nx < 0 || ny < 0 || nx >= 28 || ny >= 32)
                        continue;
                    EXPECT_FALSE(stone.pixel(x, y).a > 0.5f && stone.pixel(nx, ny).a > 0.5f)
                        << "colour " << colour << " overlaps its neighbour at (" << x << ", " << y << ")";
                }
    }
}

TEST(Bilder, TheFiveStonesDifferInShapeAsWellAsColour) {
    // The symbol is what stands out from the stone's face in brightness alone, as a player who
    // cannot tell the colours apart sees it. Every two symbols differ in a good share of their
    // pixels.
    auto symbol = [](const Canvas& stone, unsigned x, unsigned y) {
        return std::abs(brightness(stone.pixel(x, y)) - brightness(stone.pixel(5, 16))) > 60.f;
    };
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) {
            const Canvas first = wabenfall::stone(a), second = wabenfall::stone(b);
            int either = 0, onlyOne = 0;
            for (unsigned y = 6; y < 27; ++y)
                for (unsigned x = 5; x < 23; ++x) {
                    const bool inFirst = symbol(first, x, y), inSecond = symbol(second, x, y);
                    either += inFirst || inSecond;
                    onlyOne += inFirst != inSecond;
                }
            ASSERT_GT(either, 0);
            EXPECT_GT(static_cast<float>(onlyOne) / static_cast<float>(either), 0.2f)
                << "stones " << a << " and " << b << ": " << onlyOne << " of " << either;
        }
}

TEST(Bilder, TheBoardHasAWellForEveryOpenCellAndRaisedWallsWhereTheWallsAre) {
    const Canvas board = wabenfall::board();
    ASSERT_EQ(board.width(), 452u);
    ASSERT_EQ(board.height(), 372u);
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 15; ++r) {
            const int x = Frame + Pitch * c + (r % 2 == 0 ? Pitch / 2 : 0) + 14;
            const int y = Frame + RowPitch * r + 16;
            bool wall = c == 15 && r % 2 == 0;
            for (auto w : Wedges)
                wall |= w.first == c && w.second == r;
            if (x >= 452)
                continue; // the outer half of column 15's even cells lies beyond the board
            const float light = brightness(board.pixel(x, y));
            if (wall)
                EXPECT_GT(light, 120.f) << "wall (" << c << ", " << r << ")";
            else
                EXPECT_LT(light, 50.f) << "cell (" << c << ", " << r << ")";
        }
}

} // namespace

} // namespace wabenfall
