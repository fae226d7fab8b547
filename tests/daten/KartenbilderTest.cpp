// The card game's three pictures as the game cuts and scales them: the sheet must really
// be 13 x 4 cells of one card each, in the row order of the suits.

#include "KartenwirtBilder.hpp"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string kGrafik = std::string(TEST_SOURCE_DIR) + "/Daten/Kartenwirt/Grafik/";

sf::Image laden(const std::string& name) {
    sf::Image bild;
    EXPECT_TRUE(bild.loadFromFile(kGrafik + name)) << name;
    return bild;
}

// Corners see-through, the centre and a point just inside each edge's middle solid: a card
// with rounded corners that fills exactly the cell at (x0, y0).
void pruefeKartenflaeche(const sf::Image& bild, unsigned x0, unsigned y0, const std::string& welche) {
    const unsigned w = kartenwirt::kKarteBreite;
    const unsigned h = kartenwirt::kKarteHoehe;
    const unsigned ecken[4][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    for (const auto& e : ecken)
        EXPECT_EQ(bild.getPixel(x0 + e[0], y0 + e[1]).a, 0) << welche << " corner " << e[0] << "," << e[1];
    const unsigned innen[5][2] = {{w / 2, h / 2}, {w / 2, 2}, {w / 2, h - 3}, {2, h / 2}, {w - 3, h / 2}};
    for (const auto& p : innen)
        EXPECT_EQ(bild.getPixel(x0 + p[0], y0 + p[1]).a, 255) << welche << " at " << p[0] << "," << p[1];
}

bool istRot(sf::Color c) {
    return c.a > 200 && c.r > 150 && c.g < 90 && c.b < 90;
}

bool istDunkel(sf::Color c) {
    return c.a > 200 && c.r < 70 && c.g < 70 && c.b < 70;
}

} // namespace

TEST(Kartenbilder, SizesAsTheGameExpects) {
    struct Fall {
        const char* name;
        unsigned breite, hoehe;
    };
    const Fall faelle[] = {
        {"Hintergrund.png", 800, 600},
        {"KarteHinten.png", kartenwirt::kKarteBreite, kartenwirt::kKarteHoehe},
        {"Kartensatz.png", 13 * kartenwirt::kKarteBreite, 4 * kartenwirt::kKarteHoehe},
    };
    for (const Fall& f : faelle) {
        const sf::Image bild = laden(f.name);
        EXPECT_EQ(bild.getSize(), sf::Vector2u(f.breite, f.hoehe)) << f.name;
    }
    EXPECT_EQ(kartenwirt::kKarteBreite, 122u);
    EXPECT_EQ(kartenwirt::kKarteHoehe, 202u);
}

TEST(Kartenbilder, TableIsOpaqueEverywhere) {
    const sf::Image bild = laden("Hintergrund.png");
    ASSERT_EQ(bild.getSize(), sf::Vector2u(800, 600));
    unsigned durchsichtig = 0;
    for (unsigned y = 0; y < 600; ++y)
        for (unsigned x = 0; x < 800; ++x)
            durchsichtig += bild.getPixel(x, y).a != 255;
    EXPECT_EQ(durchsichtig, 0u);
}

TEST(Kartenbilder, BackIsOneCardWithRoundCorners) {
    const sf::Image bild = laden("KarteHinten.png");
    ASSERT_EQ(bild.getSize(), sf::Vector2u(kartenwirt::kKarteBreite, kartenwirt::kKarteHoehe));
    pruefeKartenflaeche(bild, 0, 0, "back");
}

TEST(Kartenbilder, SheetIsAGridOfFiftyTwoDifferentCards) {
    const sf::Image bild = laden("Kartensatz.png");
    ASSERT_EQ(bild.getSize(), sf::Vector2u(13 * kartenwirt::kKarteBreite, 4 * kartenwirt::kKarteHoehe));
    std::set<std::vector<sf::Uint8>> verschiedene;
    for (unsigned reihe = 0; reihe < 4; ++reihe) {
        for (unsigned spalte = 0; spalte < 13; ++spalte) {
            const unsigned x0 = spalte * kartenwirt::kKarteBreite;
            const unsigned y0 = reihe * kartenwirt::kKarteHoehe;
            pruefeKartenflaeche(bild, x0, y0,
                                "rank " + std::to_string(spalte + 1) + " suit " + std::to_string(reihe));
            std::vector<sf::Uint8> zelle;
            for (unsigned y = 0; y < kartenwirt::kKarteHoehe; ++y)
                for (unsigned x = 0; x < kartenwirt::kKarteBreite; ++x) {
                    const sf::Color c = bild.getPixel(x0 + x, y0 + y);
                    zelle.insert(zelle.end(), {c.r, c.g, c.b, c.a});
                }
            verschiedene.insert(std::move(zelle));
        }
    }
    EXPECT_EQ(verschiedene.size(), 52u) << "two cells of the sheet show the same card";
}

// The corner index carries the suit's colour: rows 2 and 3 (Herz, Karo) red, rows 0 and 1
// (Kreuz, Pik) black, so a card's colour matches the suit the game gives it.
TEST(Kartenbilder, CornerIndexInTheSuitsColour) {
    const sf::Image bild = laden("Kartensatz.png");
    ASSERT_EQ(bild.getSize(), sf::Vector2u(13 * kartenwirt::kKarteBreite, 4 * kartenwirt::kKarteHoehe));
    for (unsigned reihe = 0; reihe < 4; ++reihe) {
        const bool rot = reihe >= 2;
        for (unsigned spalte = 0; spalte < 13; ++spalte) {
            unsigned rote = 0, dunkle = 0;
            for (unsigned y = 0; y < 64; ++y)
                for (unsigned x = 0; x < 30; ++x) {
                    const sf::Color c = bild.getPixel(spalte * kartenwirt::kKarteBreite + x,
                                                      reihe * kartenwirt::kKarteHoehe + y);
                    rote += istRot(c);
                    dunkle += istDunkel(c);
                }
            const std::string welche =
                "rank " + std::to_string(spalte + 1) + " suit " + std::to_string(reihe);
            // Enough ink to read at 0.7 scale, and none of the other colour.
            EXPECT_GT(rot ? rote : dunkle, 60u) << welche;
            EXPECT_EQ(rot ? dunkle : rote, 0u) << welche;
        }
    }
}
