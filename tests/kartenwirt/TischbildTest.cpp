#include "Resourcemanager.hpp"
#include "Tischbild.hpp"
#include "Tischhilfe.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>

#include <algorithm>
#include <cstdlib>

namespace {

// The frame as the window shows it: antialiased, 800 x 600.
sf::Image photograph(const Tischbild& picture, const sf::Sprite& background, const Spieltisch& table) {
    sf::RenderTexture window;
    EXPECT_TRUE(window.create(800, 600, sf::ContextSettings(0, 0, 4)));
    window.clear(sf::Color::Black);
    picture.draw(window, background, table, true);
    window.display();
    return window.getTexture().copyToImage();
}

// Pixels farther apart than a sample or so at a card's edge.
int differingPixels(const sf::Image& a, const sf::Image& b) {
    int differing = 0;
    for (unsigned y = 0; y < 600; ++y)
        for (unsigned x = 0; x < 800; ++x) {
            const sf::Color p = a.getPixel(x, y), q = b.getPixel(x, y);
            const int apart = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            differing += apart > 64 ? 1 : 0;
        }
    return differing;
}

TEST(KartenwirtTischbild, ThePaintedTableLooksLikeItsPartsAndFollowsEveryCard) {
    freshEvening(3);
    Spieltisch table(sf::Vector2f(13.f, 209.f));
    const sf::Sprite background(resources().get<sf::Texture>("Grafik/Hintergrund.png"));
    gameState = PlayerTurn;
    table.dealCard(); // a face-up card for the player...
    table.dealCard(); // ...and a face-down one for Compi
    table.refreshPile();

    Tischbild picture;
    ASSERT_FALSE(picture.current(table));
    const sf::Image partByPart = photograph(picture, background, table);
    picture.update(background, table, true);
    ASSERT_TRUE(picture.current(table));
    EXPECT_LE(differingPixels(partByPart, photograph(picture, background, table)), 20);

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
    Tischbild unpainted;
    EXPECT_LE(differingPixels(photograph(unpainted, background, table), painted), 20);

    // Off the screen the table is not painted at all.
    table.newDeal();
    picture.update(background, table, false);
    EXPECT_FALSE(picture.current(table));
}

} // namespace
