#include "Resourcemanager.hpp"
#include "TablePicture.hpp"
#include "Tischhilfe.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>

#include <algorithm>
#include <cstdlib>

using namespace kit;

namespace kartenwirt {

namespace {

// The frame as the window shows it: antialiased, 800 x 600.
sf::Image photograph(const TablePicture& picture, const sf::Sprite& background, const Spieltisch& table) {
    sf::RenderTexture window;
    EXPECT_TRUE(window.create(800, 600, sf::ContextSettings(0, 0, 4)));
    window.clear(sf::Color::Black);
    picture.draw(window, background, table, true);
    window.display();
    return window.getTexture().copyToImage();
}

// How far two frames are apart: the largest difference in any channel, and the pixels that
// differ by more than a few levels.
struct Apart {
    int worst = 0;
    int differing = 0;
};

Apart apart(const sf::Image& a, const sf::Image& b) {
    Apart result;
    for (unsigned y = 0; y < 600; ++y)
        for (unsigned x = 0; x < 800; ++x) {
            const sf::Color p = a.getPixel(x, y), q = b.getPixel(x, y);
            const int channel = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            result.worst = std::max(result.worst, channel);
            result.differing += channel > 3 ? 1 : 0;
        }
    return result;
}

// The painted table must look like its parts drawn in turn: the same to a few levels per
// channel, but for a pixel or two where two card edges meet and a sample on the edge falls
// to either card (one sample of four).
void expectAlike(const sf::Image& painted, const sf::Image& partByPart, const char* when) {
    const Apart found = apart(painted, partByPart);
    EXPECT_LE(found.worst, 64) << when;
    EXPECT_LE(found.differing, 5) << when;
}

TEST(KartenwirtTischbild, ThePaintedTableLooksLikeItsPartsAndFollowsEveryCard) {
    freshEvening(3);
    Spieltisch table(sf::Vector2f(13.f, 209.f));
    const sf::Sprite background(resources().get<sf::Texture>("Grafik/Hintergrund.png"));
    gameState = PlayerTurn;
    table.dealCard(); // a face-up card for the player...
    table.dealCard(); // ...and a face-down one for Compi
    table.refreshPile();

    TablePicture picture;
    ASSERT_FALSE(picture.current(table));
    const sf::Image partByPart = photograph(picture, background, table);
    picture.update(background, table, true);
    ASSERT_TRUE(picture.current(table));
    expectAlike(photograph(picture, background, table), partByPart, "two cards dealt");

    // Every change of the cards makes the picture stale until it is painted again: a card
    // dealt, and Compi's card turned face up.
    gameState = PlayerTurn;
    table.dealCard();
    EXPECT_FALSE(picture.current(table));
    picture.update(background, table, true);
    EXPECT_TRUE(picture.current(table));
    (*table.compiHand.begin())->showFace();
    EXPECT_FALSE(picture.current(table));
    table.refreshPile();
    picture.update(background, table, true);
    const sf::Image painted = photograph(picture, background, table);
    TablePicture unpainted;
    expectAlike(painted, photograph(unpainted, background, table), "Compi's card turned");

    // Off the screen the table is not painted at all.
    table.newDeal();
    picture.update(background, table, false);
    EXPECT_FALSE(picture.current(table));
}

} // namespace

} // namespace kartenwirt
