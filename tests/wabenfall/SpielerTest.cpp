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

struct Taste {
    int vorher;
    bool links, rechts;
    int nachher;
};

TEST(Steuern, LeftAndRightToggleTheDriftOfEveryCurrentStone) {
    const Taste tasten[] = {
        {KeineDrift, true, false, DriftLinks},
        {DriftRechts, true, false, KeineDrift},
        {DriftLinks, true, false, DriftLinks},
        {KeineDrift, false, true, DriftRechts},
        {DriftLinks, false, true, KeineDrift},
        {DriftRechts, false, true, DriftRechts},
        // Both keys in one frame: left first, then right.
        {KeineDrift, true, true, KeineDrift},
        {DriftRechts, true, true, DriftRechts},
        {DriftLinks, true, true, KeineDrift},
        {DriftLinks, false, false, DriftLinks},
    };
    for (const Taste& t : tasten) {
        Spieler spieler(LinkerSpieler);
        Stein a(LinkerSpieler, 0), b(LinkerSpieler, 1);
        a.drift = b.drift = t.vorher;
        spieler.current = {&a, nullptr, &b, nullptr}; // a stone that could not enter is skipped
        spieler.steer(t.links, t.rechts);
        EXPECT_EQ(a.drift, t.nachher) << "from " << t.vorher << " left " << t.links << " right " << t.rechts;
        EXPECT_EQ(b.drift, t.nachher);
    }
}

TEST(Steuern, LeftTwiceFromRightGivesNoneThenLeft) {
    Spieler spieler(RechterSpieler);
    Stein stein(RechterSpieler, 2);
    stein.drift = DriftRechts;
    spieler.current[0] = &stein;
    spieler.steer(true, false);
    EXPECT_EQ(stein.drift, KeineDrift);
    spieler.steer(true, false);
    EXPECT_EQ(stein.drift, DriftLinks);
}

TEST(Vorschau, TheFormationIsDrawnFirstThenTheFourColours) {
    resetZustand();
    formationsEnabled = true;
    for (unsigned saat : {3u, 17u, 99u}) {
        std::srand(saat);
        const int formation = std::rand() % 7;
        int farben[4];
        for (int& farbe : farben)
            farbe = std::rand() % 5;
        std::srand(saat);
        Spieler spieler(LinkerSpieler);
        EXPECT_EQ(spieler.formation, formation) << "seed " << saat;
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(spieler.preview[i]);
            EXPECT_EQ(spieler.preview[i]->colour, farben[i]) << "seed " << saat << " stone " << i;
            EXPECT_EQ(spieler.preview[i]->owner, LinkerSpieler);
        }
    }
    formationsEnabled = false;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Spieler(RechterSpieler).formation, 0) << "without formations every piece is straight";
    resetZustand();
}

TEST(Vorschau, ThePreviewShowsTheFormationAboveThePlayersHalf) {
    resetZustand();
    Spieler rechts(RechterSpieler), links(LinkerSpieler);
    EXPECT_EQ(rechts.previewOrigin(), sf::Vector2f(482.f, 30.f));
    EXPECT_EQ(links.previewOrigin(), sf::Vector2f(290.f, 30.f));
    // The straight row without formations.
    formationsEnabled = false;
    links.nextPiece();
    const sf::Vector2f gerade[] = {{-42.f, 0.f}, {-14.f, 0.f}, {14.f, 0.f}, {42.f, 0.f}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(links.preview[i]->getPosition(), gerade[i]);
    // Formation 4, the diagonal rising to the right, with a seed that draws it.
    formationsEnabled = true;
    unsigned saat = 1;
    for (; saat < 1000; ++saat) {
        std::srand(saat);
        if (std::rand() % 7 == 4)
            break;
    }
    std::srand(saat);
    links.nextPiece();
    ASSERT_EQ(links.formation, 4);
    const sf::Vector2f diagonale[] = {{-21.f, 72.f}, {-7.f, 48.f}, {7.f, 24.f}, {21.f, 0.f}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(links.preview[i]->getPosition(), diagonale[i]);
    resetZustand();
}

TEST(Vorschau, VerlorenStandsOnTheLosersHalfAgainstTheCentreLine) {
    Spieler rechts(RechterSpieler), links(LinkerSpieler);
    for (const Spieler* spieler : {&rechts, &links}) {
        const sf::Text& text = spieler->lostText();
        EXPECT_EQ(text.getString(), utf8("Verloren"));
        EXPECT_EQ(text.getCharacterSize(), 65u);
        EXPECT_EQ(text.getFillColor(), sf::Color(255, 0, 0, 200));
    }
    // The word's width in the one font at size 65, with the dark rim of 3 pixels the game
    // gives it so that it reads over the stones.
    sf::Text wort(utf8("Verloren"), resources().get<sf::Font>("../Fonts/sansation.ttf"), 65);
    wort.setOutlineThickness(3.f);
    const float breite = wort.getLocalBounds().width;
    EXPECT_GT(breite, 200.f);
    // The right player's word begins at the centre line, the left player's ends there.
    EXPECT_EQ(rechts.lostText().getPosition(), sf::Vector2f(400.f, 300.f));
    EXPECT_EQ(links.lostText().getPosition(), sf::Vector2f(400.f - breite, 300.f));
}

TEST(Vorschau, ANewPieceSettlesTheStonesOfThePreviousOne) {
    Spieler spieler(LinkerSpieler);
    Stein alt(LinkerSpieler, 1);
    alt.drift = DriftLinks;
    spieler.current[2] = &alt;
    Stein neu(LinkerSpieler, 2);
    spieler.nextPiece({&neu, nullptr, nullptr, nullptr});
    EXPECT_EQ(alt.owner, 0);
    EXPECT_EQ(alt.drift, KeineDrift);
    EXPECT_EQ(spieler.current[0], &neu);
    EXPECT_EQ(spieler.current[2], nullptr);
    EXPECT_EQ(neu.owner, LinkerSpieler) << "the entering stones are the player's until the next piece";
}

} // namespace

} // namespace wabenfall
