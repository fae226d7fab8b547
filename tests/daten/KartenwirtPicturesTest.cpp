// The card game's three pictures as the game cuts and scales them: the sheet must really
// be 13 x 4 cells of one card each, in the row order of the suits.

#include "KartenwirtPictures.hpp"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string kGraphics = std::string(TEST_SOURCE_DIR) + "/Daten/Kartenwirt/Grafik/";

sf::Image load(const std::string& name) {
    sf::Image picture;
    EXPECT_TRUE(picture.loadFromFile(kGraphics + name)) << name;
    return picture;
}

// Corners see-through, the centre and a point just inside each edge's middle solid: a card
// with rounded corners that fills exactly the cell at (x0, y0).
void checkCardArea(const sf::Image& picture, unsigned x0, unsigned y0, const std::string& which) {
    const unsigned w = kartenwirt::kCardWidth;
    const unsigned h = kartenwirt::kCardHeight;
    const unsigned corners[4][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    for (const auto& e : corners)
        EXPECT_EQ(picture.getPixel(x0 + e[0], y0 + e[1]).a, 0) << which << " corner " << e[0] << "," << e[1];
    const unsigned inner[5][2] = {{w / 2, h / 2}, {w / 2, 2}, {w / 2, h - 3}, {2, h / 2}, {w - 3, h / 2}};
    for (const auto& p : inner)
        EXPECT_EQ(picture.getPixel(x0 + p[0], y0 + p[1]).a, 255) << which << " at " << p[0] << "," << p[1];
}

bool isRed(sf::Color c) {
    return c.a > 200 && c.r > 150 && c.g < 90 && c.b < 90;
}

bool isDark(sf::Color c) {
    return c.a > 200 && c.r < 70 && c.g < 70 && c.b < 70;
}

} // namespace

TEST(Kartenbilder, SizesAsTheGameExpects) {
    struct Case {
        const char* name;
        unsigned width, height;
    };
    const Case cases[] = {
        {"Hintergrund.png", 800, 600},
        {"KarteHinten.png", kartenwirt::kCardWidth, kartenwirt::kCardHeight},
        {"Kartensatz.png", 13 * kartenwirt::kCardWidth, 4 * kartenwirt::kCardHeight},
    };
    for (const Case& f : cases) {
        const sf::Image picture = load(f.name);
        EXPECT_EQ(picture.getSize(), sf::Vector2u(f.width, f.height)) << f.name;
    }
    EXPECT_EQ(kartenwirt::kCardWidth, 122u);
    EXPECT_EQ(kartenwirt::kCardHeight, 202u);
}

TEST(Kartenbilder, TableIsOpaqueEverywhere) {
    const sf::Image picture = load("Hintergrund.png");
    ASSERT_EQ(picture.getSize(), sf::Vector2u(800, 600));
    unsigned transparent = 0;
    for (unsigned y = 0; y < 600; ++y)
        for (unsigned x = 0; x < 800; ++x)
            transparent += picture.getPixel(x, y).a != 255;
    EXPECT_EQ(transparent, 0u);
}

TEST(Kartenbilder, BackIsOneCardWithRoundCorners) {
    const sf::Image picture = load("KarteHinten.png");
    ASSERT_EQ(picture.getSize(), sf::Vector2u(kartenwirt::kCardWidth, kartenwirt::kCardHeight));
    checkCardArea(picture, 0, 0, "back");
}

TEST(Kartenbilder, SheetIsAGridOfFiftyTwoDifferentCards) {
    const sf::Image picture = load("Kartensatz.png");
    ASSERT_EQ(picture.getSize(), sf::Vector2u(13 * kartenwirt::kCardWidth, 4 * kartenwirt::kCardHeight));
    std::set<std::vector<sf::Uint8>> distinct;
    for (unsigned row = 0; row < 4; ++row) {
        for (unsigned column = 0; column < 13; ++column) {
            const unsigned x0 = column * kartenwirt::kCardWidth;
            const unsigned y0 = row * kartenwirt::kCardHeight;
            checkCardArea(picture, x0, y0,
                          "rank " + std::to_string(column + 1) + " suit " + std::to_string(row));
            std::vector<sf::Uint8> cell;
            for (unsigned y = 0; y < kartenwirt::kCardHeight; ++y)
                for (unsigned x = 0; x < kartenwirt::kCardWidth; ++x) {
                    const sf::Color c = picture.getPixel(x0 + x, y0 + y);
                    cell.insert(cell.end(), {c.r, c.g, c.b, c.a});
                }
            distinct.insert(std::move(cell));
        }
    }
    EXPECT_EQ(distinct.size(), 52u) << "two cells of the sheet show the same card";
}

// The corner index carries the suit's colour: rows 2 and 3 (Herz, Karo) red, rows 0 and 1
// (Kreuz, Pik) black, so a card's colour matches the suit the game gives it.
TEST(Kartenbilder, CornerIndexInTheSuitsColour) {
    const sf::Image picture = load("Kartensatz.png");
    ASSERT_EQ(picture.getSize(), sf::Vector2u(13 * kartenwirt::kCardWidth, 4 * kartenwirt::kCardHeight));
    for (unsigned row = 0; row < 4; ++row) {
        const bool red = row >= 2;
        for (unsigned column = 0; column < 13; ++column) {
            unsigned redOnes = 0, darkOnes = 0;
            for (unsigned y = 0; y < 64; ++y)
                for (unsigned x = 0; x < 30; ++x) {
                    const sf::Color c = picture.getPixel(column * kartenwirt::kCardWidth + x,
                                                         row * kartenwirt::kCardHeight + y);
                    redOnes += isRed(c);
                    darkOnes += isDark(c);
                }
            const std::string which = "rank " + std::to_string(column + 1) + " suit " + std::to_string(row);
            // Enough ink to read at 0.7 scale, and none of the other colour.
            EXPECT_GT(red ? redOnes : darkOnes, 60u) << which;
            EXPECT_EQ(red ? darkOnes : redOnes, 0u) << which;
        }
    }
}
