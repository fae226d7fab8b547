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
struct Brett {
    Brett() { resetZustand(); }
    ~Brett() { resetZustand(); }

    Stein* lege(Zelle z, int owner, int colour, int drift = KeineDrift) {
        auto stein = std::make_unique<Stein>(owner, static_cast<std::uint8_t>(colour));
        stein->drift = drift;
        Stein* gelegt = stein.get();
        feld.place(z.column, z.row, std::move(stein));
        return feld.stone(z.column, z.row) == gelegt ? gelegt : nullptr;
    }
    std::optional<Zelle> wo(const Stein* gesucht) const {
        for (int c = 0; c < Spalten; ++c)
            for (int r = 0; r < Reihen; ++r)
                if (feld.stone(c, r) == gesucht)
                    return Zelle{c, r};
        return std::nullopt;
    }

    Spieler rechts{RechterSpieler};
    Spieler links{LinkerSpieler};
    Spielfeld feld{rechts, links};
};

struct Fall {
    const char* was;
    std::vector<Zelle> daneben; // settled stones around, each of another colour
    Zelle start;
    int drift;
    Zelle ziel;
};

TEST(Fallen, EachStoneFallsOrSlidesByItsOwnRules) {
    // Row 14 never falls and the bottom wedge ((6..8, 14), (7..8, 13), (7, 12)) is wall, so the
    // stones around a case stay where they are while it moves.
    const Fall faelle[] = {
        {"a lone stone falls two rows", {}, {10, 6}, KeineDrift, {10, 8}},
        {"also from an odd row", {}, {10, 5}, KeineDrift, {10, 7}},
        {"drift 2 goes one row down-left, even row", {}, {10, 6}, DriftLinks, {10, 7}},
        {"drift 2 goes one row down-left, odd row", {}, {10, 5}, DriftLinks, {9, 6}},
        {"drift 1 goes one row down-right", {}, {10, 5}, DriftRechts, {10, 6}},
        {"row 13 slides left, never straight down", {}, {10, 13}, DriftLinks, {9, 14}},
        {"row 13 slides right", {}, {10, 13}, DriftRechts, {10, 14}},
        {"wedged between the left cell and the lower-right cell",
         {{9, 13}, {10, 14}},
         {10, 13},
         DriftLinks,
         {10, 13}},
        {"steered left when only right is open", {{9, 14}}, {10, 13}, DriftLinks, {10, 14}},
        {"steered right when only left is open", {{10, 14}}, {10, 13}, DriftRechts, {9, 14}},
        {"a blocked cell two rows down stops the free fall", {{10, 14}}, {10, 12}, DriftLinks, {10, 13}},
        {"a wall is never free", {}, {8, 12}, DriftLinks, {9, 13}},
        {"the wall of column 15 sends the stone left", {}, {15, 13}, DriftRechts, {14, 14}},
    };
    for (const Fall& fall : faelle) {
        Brett brett;
        int farbe = 1;
        for (Zelle z : fall.daneben)
            ASSERT_TRUE(brett.lege(z, 0, farbe++)) << fall.was;
        Stein* stein = brett.lege(fall.start, RechterSpieler, 0, fall.drift);
        ASSERT_TRUE(stein) << fall.was;
        brett.feld.step();
        EXPECT_EQ(brett.wo(stein), fall.ziel) << fall.was;
        EXPECT_EQ(stein->drift, KeineDrift) << fall.was << ": a steering key acts on one step only";
        for (Zelle z : fall.daneben)
            EXPECT_TRUE(brett.feld.stone(z.column, z.row)) << fall.was << ": the stone at " << z << " moved";
        // A stone that moved marks its player as moving: no new piece for it in this tick.
        const bool bewegt = !(fall.ziel == fall.start);
        EXPECT_EQ(brett.rechts.moving, bewegt) << fall.was;
    }
}

TEST(Fallen, WithBothWaysOpenAndNoDriftAFreshRandomNumberChooses) {
    // (10, 12) cannot fall straight ((10, 14) is taken) but can slide either way. The tick draws
    // the order of its passes first, then this stone's choice: 0 goes left.
    bool linksGesehen = false, rechtsGesehen = false;
    for (unsigned saat = 1; saat <= 24; ++saat) {
        std::srand(saat);
        std::rand();
        const bool links = std::rand() % 2 == 0;
        linksGesehen |= links;
        rechtsGesehen |= !links;

        Brett brett;
        brett.lege({10, 14}, 0, 1);
        Stein* stein = brett.lege({10, 12}, RechterSpieler, 0);
        std::srand(saat);
        brett.feld.step();
        EXPECT_EQ(brett.wo(stein), (links ? Zelle{10, 13} : Zelle{11, 13})) << "seed " << saat;
    }
    EXPECT_TRUE(linksGesehen && rechtsGesehen);
}

TEST(Gruppen, FourSettledStonesOfOneColourVanishOneTickAfterThePieceSettles) {
    Brett brett;
    // The left player's current piece lies on the bottom row, all one colour.
    for (int i = 0; i < 4; ++i)
        brett.links.current[i] = brett.lege({i, 14}, LinkerSpieler, 3);
    brett.feld.step();
    // Nothing of the piece moved: the next piece entered and this one settled, but stays.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(brett.feld.stone(i, 14)) << "column " << i;
        EXPECT_EQ(brett.feld.stone(i, 14)->owner, 0);
    }
    brett.feld.step();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(brett.feld.stone(i, 14)) << "column " << i;
}

TEST(Gruppen, ThreeStayAndCurrentStonesNeverJoin) {
    Brett brett;
    for (int i = 0; i < 3; ++i)
        brett.lege({i, 14}, 0, 2);
    // Touching the three, of their colour, but still part of the right player's piece.
    brett.lege({3, 14}, RechterSpieler, 2);
    // Apart from them, four settled of the same colour: only these go.
    for (int i = 9; i < 13; ++i)
        brett.lege({i, 14}, 0, 2);
    brett.feld.step();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(brett.feld.stone(i, 14)) << "column " << i;
    for (int i = 9; i < 13; ++i)
        EXPECT_FALSE(brett.feld.stone(i, 14)) << "column " << i;
}

TEST(Gruppen, AGroupIsFollowedUpAndDownThroughEveryNeighbour) {
    Brett brett;
    // A V over a stone of another colour: (0, 14) up-right to (1, 13), right to (2, 13),
    // down-right to (2, 14). The row-13 stones rest on two stones each.
    for (Zelle z : {Zelle{0, 14}, Zelle{1, 13}, Zelle{2, 13}, Zelle{2, 14}})
        brett.lege(z, 0, 4);
    brett.lege({1, 14}, 0, 1);
    brett.feld.step();
    for (Zelle z : {Zelle{0, 14}, Zelle{1, 13}, Zelle{2, 13}, Zelle{2, 14}})
        EXPECT_FALSE(brett.feld.stone(z.column, z.row)) << z;
    EXPECT_TRUE(brett.feld.stone(1, 14));
}

TEST(Eintritt, TheFirstTickBringsBothStraightPiecesIntoRowZero) {
    Brett brett;
    brett.feld.step();
    for (int i = 0; i < 4; ++i) {
        Stein* links = brett.feld.stone(2 + i, 0);
        Stein* rechts = brett.feld.stone(9 + i, 0);
        ASSERT_TRUE(links && rechts) << "stone " << i;
        EXPECT_EQ(links->owner, LinkerSpieler);
        EXPECT_EQ(rechts->owner, RechterSpieler);
        EXPECT_EQ(brett.links.current[i], links);
        EXPECT_EQ(brett.rechts.current[i], rechts);
        ASSERT_TRUE(brett.links.preview[i] && brett.rechts.preview[i]) << "a new preview";
    }
    EXPECT_FALSE(brett.links.lost || brett.rechts.lost);
}

TEST(Eintritt, EveryFormationEntersItsCellsTheRightPlayersSevenColumnsFurther) {
    const Zelle zellen[Formationen][SteineJeTeil] = {
        {{2, 0}, {3, 0}, {4, 0}, {5, 0}}, {{3, 1}, {3, 0}, {4, 0}, {5, 1}}, {{3, 1}, {3, 0}, {4, 1}, {4, 0}},
        {{3, 0}, {4, 1}, {4, 0}, {5, 1}}, {{3, 3}, {3, 2}, {4, 1}, {4, 0}}, {{3, 0}, {4, 1}, {4, 2}, {5, 3}},
        {{3, 1}, {3, 0}, {4, 1}, {3, 2}},
    };
    for (int f = 0; f < Formationen; ++f) {
        Brett brett;
        brett.links.formation = static_cast<std::uint8_t>(f);
        brett.rechts.formation = static_cast<std::uint8_t>(f);
        std::array<const Stein*, SteineJeTeil> links{}, rechts{};
        for (int i = 0; i < SteineJeTeil; ++i) {
            links[i] = brett.links.preview[i].get();
            rechts[i] = brett.rechts.preview[i].get();
        }
        brett.feld.spawn(LinkerSpieler);
        brett.feld.spawn(RechterSpieler);
        for (int i = 0; i < SteineJeTeil; ++i) {
            const Zelle z = zellen[f][i];
            EXPECT_EQ(brett.feld.stone(z.column, z.row), links[i]) << "formation " << f << " stone " << i;
            EXPECT_EQ(brett.feld.stone(z.column + 7, z.row), rechts[i])
                << "formation " << f << " stone " << i;
        }
        EXPECT_FALSE(brett.links.lost || brett.rechts.lost) << "formation " << f;
    }
}

TEST(Eintritt, ABlockedCellLosesButTheOtherStonesStillEnter) {
    Brett brett;
    Stein* sperre = brett.lege({3, 0}, 0, 1);
    brett.feld.spawn(LinkerSpieler);
    EXPECT_TRUE(brett.links.lost);
    EXPECT_EQ(brett.feld.stone(3, 0), sperre);
    for (int spalte : {2, 4, 5})
        ASSERT_TRUE(brett.feld.stone(spalte, 0) && brett.feld.stone(spalte, 0)->owner == LinkerSpieler)
            << spalte;
    EXPECT_EQ(brett.links.current[1], nullptr);
    EXPECT_TRUE(brett.links.current[0] && brett.links.current[2] && brett.links.current[3]);
    EXPECT_FALSE(brett.rechts.lost);
}

TEST(Eintritt, BothPlayersCanLoseInOneTick) {
    Brett brett;
    // Full, and no two neighbours share a colour: nothing moves and nothing vanishes.
    for (int c = 0; c < Spalten; ++c)
        for (int r = 0; r < Reihen; ++r)
            brett.lege({c, r}, 0, (c + 2 * r) % Farben);
    brett.feld.step();
    EXPECT_TRUE(brett.links.lost);
    EXPECT_TRUE(brett.rechts.lost);
}

TEST(Eintritt, APlayerWhosePieceStillFallsGetsNoNewOne) {
    Brett brett;
    brett.links.current[0] = brett.lege({3, 5}, LinkerSpieler, 0);
    for (int tick = 0; tick < 3; ++tick) {
        brett.feld.step();
        // The left piece is still falling: nothing enters on the left; the right player's
        // pieces come all the same (its first in the first tick).
        for (int spalte = 2; spalte <= 5; ++spalte)
            EXPECT_FALSE(brett.feld.stone(spalte, 0)) << "tick " << tick << " column " << spalte;
        EXPECT_TRUE(brett.links.moving) << "tick " << tick;
    }
    EXPECT_TRUE(brett.rechts.current[0]);
}

TEST(Wände, WallsAreWhereTheBoardSaysAndNeverFree) {
    Brett brett;
    for (int r = 0; r < Reihen; ++r)
        EXPECT_EQ(brett.feld.isWall(15, r), r % 2 == 0) << "row " << r;
    for (Zelle z : {Zelle{6, 0}, Zelle{7, 0}, Zelle{8, 0}, Zelle{7, 1}, Zelle{8, 1}, Zelle{7, 2},
                    Zelle{6, 14}, Zelle{7, 14}, Zelle{8, 14}, Zelle{7, 13}, Zelle{8, 13}, Zelle{7, 12}}) {
        EXPECT_TRUE(brett.feld.isWall(z.column, z.row)) << z;
        EXPECT_FALSE(brett.lege(z, 0, 1)) << z;
    }
    EXPECT_FALSE(brett.feld.isWall(6, 1));
    EXPECT_FALSE(brett.feld.isWall(7, 3));
}

} // namespace

} // namespace wabenfall
