// A player's steering, its previews and the order in which it draws its random numbers.
#include "Spieler.hpp"
#include "Resourcemanager.hpp"
#include "Utf8.hpp"
#include "Zustand.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace kit;

namespace wabenfall {

namespace {

struct Key {
    int before;
    bool left, right;
    int after;
};

TEST(Steuern, LeftAndRightToggleTheDriftOfEveryCurrentStone) {
    const Key keys[] = {
        {NoDrift, true, false, DriftLeft},
        {DriftRight, true, false, NoDrift},
        {DriftLeft, true, false, DriftLeft},
        {NoDrift, false, true, DriftRight},
        {DriftLeft, false, true, NoDrift},
        {DriftRight, false, true, DriftRight},
        // Both keys in one frame: left first, then right.
        {NoDrift, true, true, NoDrift},
        {DriftRight, true, true, DriftRight},
        {DriftLeft, true, true, NoDrift},
        {DriftLeft, false, false, DriftLeft},
    };
    for (const Key& t : keys) {
        Spieler player(LeftPlayer);
        Stein a(LeftPlayer, 0), b(LeftPlayer, 1);
        a.drift = b.drift = t.before;
        player.current = {&a, nullptr, &b, nullptr}; // a stone that could not enter is skipped
        player.steer(t.left, t.right);
        EXPECT_EQ(a.drift, t.after) << "from " << t.before << " left " << t.left << " right " << t.right;
        EXPECT_EQ(b.drift, t.after);
    }
}

TEST(Steuern, LeftTwiceFromRightGivesNoneThenLeft) {
    Spieler player(RightPlayer);
    Stein stone(RightPlayer, 2);
    stone.drift = DriftRight;
    player.current[0] = &stone;
    player.steer(true, false);
    EXPECT_EQ(stone.drift, NoDrift);
    player.steer(true, false);
    EXPECT_EQ(stone.drift, DriftLeft);
}

TEST(Vorschau, TheFormationIsDrawnFirstThenTheFourColours) {
    resetGameState();
    formationsEnabled = true;
    for (unsigned seed : {3u, 17u, 99u}) {
        std::srand(seed);
        const int formation = std::rand() % 7;
        int colours[4];
        for (int& colour : colours)
            colour = std::rand() % 5;
        std::srand(seed);
        Spieler player(LeftPlayer);
        EXPECT_EQ(player.formation, formation) << "seed " << seed;
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(player.preview[i]);
            EXPECT_EQ(player.preview[i]->colour, colours[i]) << "seed " << seed << " stone " << i;
            EXPECT_EQ(player.preview[i]->owner, LeftPlayer);
        }
    }
    formationsEnabled = false;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Spieler(RightPlayer).formation, 0) << "without formations every piece is straight";
    resetGameState();
}

TEST(Vorschau, ThePreviewShowsTheFormationAboveThePlayersHalf) {
    resetGameState();
    Spieler right(RightPlayer), left(LeftPlayer);
    EXPECT_EQ(right.previewOrigin(), sf::Vector2f(482.f, 30.f));
    EXPECT_EQ(left.previewOrigin(), sf::Vector2f(290.f, 30.f));
    // The straight row without formations.
    formationsEnabled = false;
    left.nextPiece();
    const sf::Vector2f straight[] = {{-42.f, 0.f}, {-14.f, 0.f}, {14.f, 0.f}, {42.f, 0.f}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(left.preview[i]->getPosition(), straight[i]);
    // Formation 4, the diagonal rising to the right, with a seed that draws it.
    formationsEnabled = true;
    unsigned seed = 1;
    for (; seed < 1000; ++seed) {
        std::srand(seed);
        if (std::rand() % 7 == 4)
            break;
    }
    std::srand(seed);
    left.nextPiece();
    ASSERT_EQ(left.formation, 4);
    const sf::Vector2f diagonal[] = {{-21.f, 72.f}, {-7.f, 48.f}, {7.f, 24.f}, {21.f, 0.f}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(left.preview[i]->getPosition(), diagonal[i]);
    resetGameState();
}

TEST(Vorschau, VerlorenStandsOnTheLosersHalfAgainstTheCentreLine) {
    Spieler right(RightPlayer), left(LeftPlayer);
    for (const Spieler* player : {&right, &left}) {
        const sf::Text& text = player->lostText();
        EXPECT_EQ(text.getString(), utf8("Verloren"));
        EXPECT_EQ(text.getCharacterSize(), 65u);
        EXPECT_EQ(text.getFillColor(), sf::Color(255, 0, 0, 200));
    }
    // The word's width in the one font at size 65, with the dark rim of 3 pixels the game
    // gives it so that it reads over the stones.
    sf::Text word(utf8("Verloren"), resources().get<sf::Font>("../Fonts/sansation.ttf"), 65);
    word.setOutlineThickness(3.f);
    const float width = word.getLocalBounds().width;
    EXPECT_GT(width, 200.f);
    // The right player's word begins at the centre line, the left player's ends there.
    EXPECT_EQ(right.lostText().getPosition(), sf::Vector2f(400.f, 300.f));
    EXPECT_EQ(left.lostText().getPosition(), sf::Vector2f(400.f - width, 300.f));
}

TEST(Vorschau, ANewPieceSettlesTheStonesOfThePreviousOne) {
    Spieler player(LeftPlayer);
    Stein alt(LeftPlayer, 1);
    alt.drift = DriftLeft;
    player.current[2] = &alt;
    Stein fresh(LeftPlayer, 2);
    player.nextPiece({&fresh, nullptr, nullptr, nullptr});
    EXPECT_EQ(alt.owner, 0);
    EXPECT_EQ(alt.drift, NoDrift);
    EXPECT_EQ(player.current[0], &fresh);
    EXPECT_EQ(player.current[2], nullptr);
    EXPECT_EQ(fresh.owner, LeftPlayer) << "the entering stones are the player's until the next piece";
}

} // namespace

} // namespace wabenfall
