// The board's tick on small hand-made boards: how a stone falls or slides, which groups
// vanish, and how the pieces enter.
#include "Spielfeld.hpp"
#include "Zustand.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace wabenfall {

// Found by argument-dependent lookup, beside Zelle itself.
bool operator==(Zelle a, Zelle b) {
    return a.column == b.column && a.row == b.row;
}
std::ostream& operator<<(std::ostream& out, Zelle z) {
    return out << "(" << z.column << ", " << z.row << ")";
}

namespace {

// Two players and their board, run on the test's own thread.
struct BoardSetup {
    BoardSetup() { resetGameState(); }
    ~BoardSetup() { resetGameState(); }

    Stein* lay(Zelle z, int owner, int colour, int drift = NoDrift) {
        auto stone = std::make_unique<Stein>(owner, static_cast<std::uint8_t>(colour));
        stone->drift = drift;
        Stein* laid = stone.get();
        board.place(z.column, z.row, std::move(stone));
        return board.stone(z.column, z.row) == laid ? laid : nullptr;
    }
    std::optional<Zelle> where(const Stein* sought) const {
        for (int c = 0; c < ColumnCount; ++c)
            for (int r = 0; r < RowCount; ++r)
                if (board.stone(c, r) == sought)
                    return Zelle{c, r};
        return std::nullopt;
    }

    Spieler right{RightPlayer};
    Spieler left{LeftPlayer};
    Spielfeld board{right, left};
};

struct Case {
    const char* what;
    std::vector<Zelle> beside; // settled stones around, each of another colour
    Zelle start;
    int drift;
    Zelle destination;
};

TEST(Fallen, EachStoneFallsOrSlidesByItsOwnRules) {
    // Row 14 never falls and the bottom wedge ((6..8, 14), (7..8, 13), (7, 12)) is wall, so the
    // stones around a case stay where they are while it moves.
    const Case cases[] = {
        {"a lone stone falls two rows", {}, {10, 6}, NoDrift, {10, 8}},
        {"also from an odd row", {}, {10, 5}, NoDrift, {10, 7}},
        {"drift 2 goes one row down-left, even row", {}, {10, 6}, DriftLeft, {10, 7}},
        {"drift 2 goes one row down-left, odd row", {}, {10, 5}, DriftLeft, {9, 6}},
        {"drift 1 goes one row down-right", {}, {10, 5}, DriftRight, {10, 6}},
        {"row 13 slides left, never straight down", {}, {10, 13}, DriftLeft, {9, 14}},
        {"row 13 slides right", {}, {10, 13}, DriftRight, {10, 14}},
        {"wedged between the left cell and the lower-right cell",
         {{9, 13}, {10, 14}},
         {10, 13},
         DriftLeft,
         {10, 13}},
        {"steered left when only right is open", {{9, 14}}, {10, 13}, DriftLeft, {10, 14}},
        {"steered right when only left is open", {{10, 14}}, {10, 13}, DriftRight, {9, 14}},
        {"a blocked cell two rows down stops the free fall", {{10, 14}}, {10, 12}, DriftLeft, {10, 13}},
        {"a wall is never free", {}, {8, 12}, DriftLeft, {9, 13}},
        {"the wall of column 15 sends the stone left", {}, {15, 13}, DriftRight, {14, 14}},
    };
    for (const Case& testCase : cases) {
        BoardSetup setup;
        int nextColour = 1;
        for (Zelle z : testCase.beside)
            ASSERT_TRUE(setup.lay(z, 0, nextColour++)) << testCase.what;
        Stein* stone = setup.lay(testCase.start, RightPlayer, 0, testCase.drift);
        ASSERT_TRUE(stone) << testCase.what;
        setup.board.step();
        EXPECT_EQ(setup.where(stone), testCase.destination) << testCase.what;
        EXPECT_EQ(stone->drift, NoDrift) << testCase.what << ": a steering key acts on one step only";
        for (Zelle z : testCase.beside)
            EXPECT_TRUE(setup.board.stone(z.column, z.row))
                << testCase.what << ": the stone at " << z << " moved";
        // A stone that moved marks its player as moving: no new piece for it in this tick.
        const bool moves = !(testCase.destination == testCase.start);
        EXPECT_EQ(setup.right.moving, moves) << testCase.what;
    }
}

TEST(Fallen, WithBothWaysOpenAndNoDriftAFreshRandomNumberChooses) {
    // (10, 12) cannot fall straight ((10, 14) is taken) but can slide either way. The tick draws
    // the order of its passes first, then this stone's choice: 0 goes left.
    bool leftSeen = false, rightSeen = false;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        std::srand(seed);
        std::rand();
        const bool left = std::rand() % 2 == 0;
        leftSeen |= left;
        rightSeen |= !left;

        BoardSetup setup;
        setup.lay({10, 14}, 0, 1);
        Stein* stone = setup.lay({10, 12}, RightPlayer, 0);
        std::srand(seed);
        setup.board.step();
        EXPECT_EQ(setup.where(stone), (left ? Zelle{10, 13} : Zelle{11, 13})) << "seed " << seed;
    }
    EXPECT_TRUE(leftSeen && rightSeen);
}

TEST(Gruppen, FourSettledStonesOfOneColourVanishOneTickAfterThePieceSettles) {
    BoardSetup setup;
    // The left player's current piece lies on the bottom row, all one colour.
    for (int i = 0; i < 4; ++i)
        setup.left.current[i] = setup.lay({i, 14}, LeftPlayer, 3);
    setup.board.step();
    // Nothing of the piece moved: the next piece entered and this one settled, but stays.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(setup.board.stone(i, 14)) << "column " << i;
        EXPECT_EQ(setup.board.stone(i, 14)->owner, 0);
    }
    setup.board.step();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(setup.board.stone(i, 14)) << "column " << i;
}

TEST(Gruppen, ThreeStayAndCurrentStonesNeverJoin) {
    BoardSetup setup;
    for (int i = 0; i < 3; ++i)
        setup.lay({i, 14}, 0, 2);
    // Touching the three, of their colour, but still part of the right player's piece.
    setup.lay({3, 14}, RightPlayer, 2);
    // Apart from them, four settled of the same colour: only these go.
    for (int i = 9; i < 13; ++i)
        setup.lay({i, 14}, 0, 2);
    setup.board.step();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(setup.board.stone(i, 14)) << "column " << i;
    for (int i = 9; i < 13; ++i)
        EXPECT_FALSE(setup.board.stone(i, 14)) << "column " << i;
}

TEST(Gruppen, AGroupIsFollowedUpAndDownThroughEveryNeighbour) {
    BoardSetup setup;
    // A V over a stone of another colour: (0, 14) up-right to (1, 13), right to (2, 13),
    // down-right to (2, 14). The row-13 stones rest on two stones each.
    for (Zelle z : {Zelle{0, 14}, Zelle{1, 13}, Zelle{2, 13}, Zelle{2, 14}})
        setup.lay(z, 0, 4);
    setup.lay({1, 14}, 0, 1);
    setup.board.step();
    for (Zelle z : {Zelle{0, 14}, Zelle{1, 13}, Zelle{2, 13}, Zelle{2, 14}})
        EXPECT_FALSE(setup.board.stone(z.column, z.row)) << z;
    EXPECT_TRUE(setup.board.stone(1, 14));
}

TEST(Eintritt, TheFirstTickBringsBothStraightPiecesIntoRowZero) {
    BoardSetup setup;
    setup.board.step();
    for (int i = 0; i < 4; ++i) {
        Stein* left = setup.board.stone(2 + i, 0);
        Stein* right = setup.board.stone(9 + i, 0);
        ASSERT_TRUE(left && right) << "stone " << i;
        EXPECT_EQ(left->owner, LeftPlayer);
        EXPECT_EQ(right->owner, RightPlayer);
        EXPECT_EQ(setup.left.current[i], left);
        EXPECT_EQ(setup.right.current[i], right);
        ASSERT_TRUE(setup.left.preview[i] && setup.right.preview[i]) << "a new preview";
    }
    EXPECT_FALSE(setup.left.lost || setup.right.lost);
}

TEST(Eintritt, EveryFormationEntersItsCellsTheRightPlayersSevenColumnsFurther) {
    const Zelle cells[FormationCount][StonesPerPiece] = {
        {{2, 0}, {3, 0}, {4, 0}, {5, 0}}, {{3, 1}, {3, 0}, {4, 0}, {5, 1}}, {{3, 1}, {3, 0}, {4, 1}, {4, 0}},
        {{3, 0}, {4, 1}, {4, 0}, {5, 1}}, {{3, 3}, {3, 2}, {4, 1}, {4, 0}}, {{3, 0}, {4, 1}, {4, 2}, {5, 3}},
        {{3, 1}, {3, 0}, {4, 1}, {3, 2}},
    };
    for (int f = 0; f < FormationCount; ++f) {
        BoardSetup setup;
        setup.left.formation = static_cast<std::uint8_t>(f);
        setup.right.formation = static_cast<std::uint8_t>(f);
        std::array<const Stein*, StonesPerPiece> left{}, right{};
        for (int i = 0; i < StonesPerPiece; ++i) {
            left[i] = setup.left.preview[i].get();
            right[i] = setup.right.preview[i].get();
        }
        setup.board.spawn(LeftPlayer);
        setup.board.spawn(RightPlayer);
        for (int i = 0; i < StonesPerPiece; ++i) {
            const Zelle z = cells[f][i];
            EXPECT_EQ(setup.board.stone(z.column, z.row), left[i]) << "formation " << f << " stone " << i;
            EXPECT_EQ(setup.board.stone(z.column + 7, z.row), right[i])
                << "formation " << f << " stone " << i;
        }
        EXPECT_FALSE(setup.left.lost || setup.right.lost) << "formation " << f;
    }
}

TEST(Eintritt, ABlockedCellLosesButTheOtherStonesStillEnter) {
    BoardSetup setup;
    Stein* blocker = setup.lay({3, 0}, 0, 1);
    setup.board.spawn(LeftPlayer);
    EXPECT_TRUE(setup.left.lost);
    EXPECT_EQ(setup.board.stone(3, 0), blocker);
    for (int column : {2, 4, 5})
        ASSERT_TRUE(setup.board.stone(column, 0) && setup.board.stone(column, 0)->owner == LeftPlayer)
            << column;
    EXPECT_EQ(setup.left.current[1], nullptr);
    EXPECT_TRUE(setup.left.current[0] && setup.left.current[2] && setup.left.current[3]);
    EXPECT_FALSE(setup.right.lost);
}

TEST(Eintritt, BothPlayersCanLoseInOneTick) {
    BoardSetup setup;
    // Full, and no two neighbours share a colour: nothing moves and nothing vanishes.
    for (int c = 0; c < ColumnCount; ++c)
        for (int r = 0; r < RowCount; ++r)
            setup.lay({c, r}, 0, (c + 2 * r) % Colours);
    setup.board.step();
    EXPECT_TRUE(setup.left.lost);
    EXPECT_TRUE(setup.right.lost);
}

TEST(Eintritt, APlayerWhosePieceStillFallsGetsNoNewOne) {
    BoardSetup setup;
    setup.left.current[0] = setup.lay({3, 5}, LeftPlayer, 0);
    for (int tick = 0; tick < 3; ++tick) {
        setup.board.step();
        // The left piece is still falling: nothing enters on the left; the right player's
        // pieces come all the same (its first in the first tick).
        for (int column = 2; column <= 5; ++column)
            EXPECT_FALSE(setup.board.stone(column, 0)) << "tick " << tick << " column " << column;
        EXPECT_TRUE(setup.left.moving) << "tick " << tick;
    }
    EXPECT_TRUE(setup.right.current[0]);
}

TEST(Wände, WallsAreWhereTheBoardSaysAndNeverFree) {
    BoardSetup setup;
    for (int r = 0; r < RowCount; ++r)
        EXPECT_EQ(setup.board.isWall(15, r), r % 2 == 0) << "row " << r;
    for (Zelle z : {Zelle{6, 0}, Zelle{7, 0}, Zelle{8, 0}, Zelle{7, 1}, Zelle{8, 1}, Zelle{7, 2},
                    Zelle{6, 14}, Zelle{7, 14}, Zelle{8, 14}, Zelle{7, 13}, Zelle{8, 13}, Zelle{7, 12}}) {
        EXPECT_TRUE(setup.board.isWall(z.column, z.row)) << z;
        EXPECT_FALSE(setup.lay(z, 0, 1)) << z;
    }
    EXPECT_FALSE(setup.board.isWall(6, 1));
    EXPECT_FALSE(setup.board.isWall(7, 3));
}

} // namespace

} // namespace wabenfall
