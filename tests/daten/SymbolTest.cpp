// The desktop icons: the scalable one of each game must be real vector shapes that look like its
// drawn icon, the five must tell apart by their outline alone, and the resampling they are laid
// out with must place, turn and shrink pictures as it says.

#include "Figur.hpp"
#include "Leinwand.hpp"
#include "Quellen.hpp"
#include "Schrift.hpp"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kSpiele[] = {"Kartenwirt", "Mauerball", "Wabenfall", "Prallduell", "Zeigerkunst"};
const fs::path kSymbole = fs::path(TEST_SOURCE_DIR) / "Daten" / "Symbole";

std::string inhalt(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

bool hatRasterer() {
    return std::system("command -v rsvg-convert >/dev/null 2>&1") == 0;
}

// The SVG rendered at groesse pixels by librsvg; false when it does not parse.
bool gerendert(const fs::path& svg, unsigned groesse, sf::Image& bild, std::string& meldung) {
    const fs::path png = fs::temp_directory_path() / ("symbol-" + std::to_string(::getpid()) + ".png");
    const fs::path log = fs::temp_directory_path() / ("symbol-" + std::to_string(::getpid()) + ".log");
    const std::string befehl = "rsvg-convert -w " + std::to_string(groesse) + " -h " +
                               std::to_string(groesse) + " -o '" + png.string() + "' '" + svg.string() +
                               "' 2>'" + log.string() + "'";
    const bool gut = std::system(befehl.c_str()) == 0 && bild.loadFromFile(png.string());
    meldung = inhalt(log);
    fs::remove(png);
    fs::remove(log);
    return gut;
}

struct Vergleich {
    float farbe = 0.f;   // mean colour distance (0..255 per channel, Euclidean) over opaque blocks
    float deckung = 0.f; // mean difference of the blocks' cover (0..1) over all blocks
};

// Coarse: the pictures are compared as blocks of 16 x 16 pixels, each block's colour the
// cover-weighted mean of its pixels. Fine lines and anti-aliasing do not count; a piece in the
// wrong place, the wrong colour or missing does.
Vergleich vergleichen(const sf::Image& a, const sf::Image& b) {
    const unsigned n = a.getSize().x;
    const unsigned block = 16;
    Vergleich v;
    int farbBloecke = 0;
    int bloecke = 0;
    for (unsigned by = 0; by < n; by += block)
        for (unsigned bx = 0; bx < n; bx += block) {
            double summe[2][4] = {};
            for (unsigned y = by; y < by + block; ++y)
                for (unsigned x = bx; x < bx + block; ++x)
                    for (int i = 0; i < 2; ++i) {
                        const sf::Color c = (i == 0 ? a : b).getPixel(x, y);
                        const double w = c.a / 255.0;
                        summe[i][0] += c.r * w;
                        summe[i][1] += c.g * w;
                        summe[i][2] += c.b * w;
                        summe[i][3] += w;
                    }
            const double flaeche = block * block;
            v.deckung += static_cast<float>(std::abs(summe[0][3] - summe[1][3]) / flaeche);
            ++bloecke;
            // Colour only where both are mostly opaque.
            if (summe[0][3] > 0.8 * flaeche && summe[1][3] > 0.8 * flaeche) {
                double d = 0.0;
                for (int k = 0; k < 3; ++k) {
                    const double t = summe[0][k] / summe[0][3] - summe[1][k] / summe[1][3];
                    d += t * t;
                }
                v.farbe += static_cast<float>(std::sqrt(d));
                ++farbBloecke;
            }
        }
    v.farbe /= static_cast<float>(std::max(farbBloecke, 1));
    v.deckung /= static_cast<float>(bloecke);
    return v;
}

TEST(Symbol, TheScalableIconIsVectorShapesThatLookLikeTheDrawnOne) {
    if (!hatRasterer())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    for (const char* spiel : kSpiele) {
        SCOPED_TRACE(spiel);
        const fs::path svg = kSymbole / (std::string(spiel) + ".svg");
        const std::string text = inhalt(svg);
        ASSERT_FALSE(text.empty()) << svg;
        // Drawn, not a picture wrapped in SVG, and small.
        EXPECT_EQ(text.find("<image"), std::string::npos);
        EXPECT_EQ(text.find("data:"), std::string::npos);
        EXPECT_LT(text.size(), 64u * 1024u);

        sf::Image vektor;
        std::string meldung;
        ASSERT_TRUE(gerendert(svg, 256, vektor, meldung)) << meldung;
        EXPECT_TRUE(meldung.empty()) << meldung;
        sf::Image gemalt;
        ASSERT_TRUE(gemalt.loadFromFile((kSymbole / (std::string(spiel) + "-256.png")).string()));
        ASSERT_EQ(vektor.getSize(), gemalt.getSize());
        const Vergleich v = vergleichen(vektor, gemalt);
        // Tolerances: a colour distance of 12 is about 5 % of the channel range; the outline
        // may differ by 2 % of the area (the soft edges of shadows, a blur filter against a
        // ramp).
        EXPECT_LT(v.farbe, 12.f) << "mean colour distance per block";
        EXPECT_LT(v.deckung, 0.02f) << "mean cover difference per block";
        std::printf("%s: colour distance %.2f, cover difference %.4f\n", spiel, v.farbe, v.deckung);
    }
}

// Whether a pixel of the 48-pixel icon is mostly covered: the outline a desktop shows.
std::vector<bool> umriss(const char* spiel) {
    sf::Image bild;
    EXPECT_TRUE(bild.loadFromFile((kSymbole / (std::string(spiel) + "-48.png")).string()));
    std::vector<bool> maske;
    for (unsigned y = 0; y < bild.getSize().y; ++y)
        for (unsigned x = 0; x < bild.getSize().x; ++x)
            maske.push_back(bild.getPixel(x, y).a > 128);
    return maske;
}

TEST(Symbol, TheFiveSmallIconsDifferInOutlineNotOnlyInColour) {
    std::vector<std::vector<bool>> masken;
    for (const char* spiel : kSpiele)
        masken.push_back(umriss(spiel));
    for (std::size_t i = 0; i < masken.size(); ++i)
        for (std::size_t j = i + 1; j < masken.size(); ++j) {
            ASSERT_EQ(masken[i].size(), 48u * 48u);
            ASSERT_EQ(masken[j].size(), 48u * 48u);
            int anders = 0;
            for (std::size_t p = 0; p < masken[i].size(); ++p)
                anders += masken[i][p] != masken[j][p];
            // At least a tenth of the icon's square is covered in one and clear in the other.
            EXPECT_GT(anders, 48 * 48 / 10)
                << kSpiele[i] << " and " << kSpiele[j] << " have nearly one outline";
        }
}

// ---- The resampling the icons are laid out with.

Leinwand zweifarbig(unsigned breite, unsigned hoehe, const Farbe& links, const Farbe& rechts) {
    Leinwand bild(breite, hoehe);
    bild.fuellen(rechteck(Bereich{0.f, 0.f, breite / 2.f, static_cast<float>(hoehe)}), links);
    bild.fuellen(rechteck(Bereich{breite / 2.f, 0.f, static_cast<float>(breite), static_cast<float>(hoehe)}),
                 rechts);
    return bild;
}

TEST(Abbilden, PlacesScalesAndTurnsClockwise) {
    const Farbe rot{1.f, 0.f, 0.f, 1.f};
    const Farbe blau{0.f, 0.f, 1.f, 1.f};
    // 20 x 10, red left and blue right, laid twice as large around (50, 50).
    struct Fall {
        float grad;
        Punkt rotBei, blauBei, leerBei;
    };
    const Fall faelle[] = {
        {0.f, {35.f, 50.f}, {65.f, 50.f}, {50.f, 35.f}},  // 40 x 20: x 30..70, y 40..60
        {90.f, {50.f, 35.f}, {50.f, 65.f}, {35.f, 50.f}}, // clockwise: the left half goes up
        {180.f, {65.f, 50.f}, {35.f, 50.f}, {50.f, 35.f}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grad);
        Leinwand ziel(100, 100);
        ziel.abbilden(zweifarbig(20, 10, rot, blau), Punkt{50.f, 50.f}, 2.f, f.grad);
        const Farbe r = ziel.pixel(static_cast<unsigned>(f.rotBei.x), static_cast<unsigned>(f.rotBei.y));
        const Farbe b = ziel.pixel(static_cast<unsigned>(f.blauBei.x), static_cast<unsigned>(f.blauBei.y));
        EXPECT_GT(r.r, 0.95f);
        EXPECT_GT(r.a, 0.95f);
        EXPECT_GT(b.b, 0.95f);
        EXPECT_GT(b.a, 0.95f);
        EXPECT_EQ(ziel.pixel(static_cast<unsigned>(f.leerBei.x), static_cast<unsigned>(f.leerBei.y)).a, 0.f);
    }
}

TEST(Abbilden, ShrinksFineDetailToItsMeanInsteadOfAliasing) {
    // A checkerboard of single black and white pixels, laid at an eighth and at a thirtieth of
    // its size, must come out an even grey, not black, white or a moire. Its centre is chosen so
    // that at an eighth the samples fall on source pixel centres, all of one colour, unless the
    // detail is averaged first.
    Leinwand brett(240, 240);
    for (unsigned y = 0; y < 240; ++y)
        for (unsigned x = 0; x < 240; ++x)
            brett.tupfen(x, y, (x + y) % 2 ? Farbe{1.f, 1.f, 1.f, 1.f} : Farbe{0.f, 0.f, 0.f, 1.f}, 1.f);
    for (const float massstab : {1.f / 8.f, 1.f / 30.f}) {
        SCOPED_TRACE(massstab);
        Leinwand ziel(64, 64);
        ziel.abbilden(brett, Punkt{32.0625f, 32.0625f}, massstab);
        const int halb = static_cast<int>(240 * massstab / 2.f) - 1;
        for (int y = 32 - halb; y < 32 + halb; ++y)
            for (int x = 32 - halb; x < 32 + halb; ++x) {
                const Farbe p = ziel.pixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
                ASSERT_NEAR(p.r, 0.5f, 0.06f) << x << "," << y;
                ASSERT_GT(p.a, 0.99f) << x << "," << y;
            }
    }
}

TEST(Schriftumriss, CoversWhatTheLettersPictureShowsCountersIncluded) {
    // The scalable card index draws the rank from these outlines where the card has the
    // letters' picture: same box, same strokes, the holes of A, 0 and o left open, pairs kerned.
    const Schrift schrift(kSchriftSchmalFett);
    ASSERT_TRUE(schrift.geladen());
    for (const char* text : {"A", "10", "Ko"}) {
        SCOPED_TRACE(text);
        const Leinwand buchstaben = schrift.zeile(text, 80, Farbe{0.f, 0.f, 0.f, 1.f});
        const Schrift::Umrisse umrisse = schrift.umrisse(text, 80);
        ASSERT_EQ(umrisse.breite, buchstaben.breite());
        ASSERT_EQ(umrisse.hoehe, buchstaben.hoehe());
        Leinwand gefuellt(umrisse.breite, umrisse.hoehe);
        gefuellt.fuellen(umrissFigur(umrisse.linien).form(), Farbe{0.f, 0.f, 0.f, 1.f});
        float flaeche = 0.f;
        float abweichung = 0.f;
        for (unsigned y = 0; y < umrisse.hoehe; ++y)
            for (unsigned x = 0; x < umrisse.breite; ++x) {
                flaeche += buchstaben.pixel(x, y).a;
                abweichung += std::abs(buchstaben.pixel(x, y).a - gefuellt.pixel(x, y).a);
            }
        // Only the edges' anti-aliasing may differ: 3 % of the ink at most (the filled counter of
        // an A alone is about 10 %).
        EXPECT_LT(abweichung, 0.03f * flaeche);
    }
}

TEST(Vergroessert, PaintsInTheSmallPicturesUnits) {
    // A circle of radius 5 around (10, 10) in a 20 x 20 picture drawn three times as large
    // covers a circle of radius 15 around (30, 30) in its 60 x 60 pixels.
    Leinwand bild = Leinwand::vergroessert(20, 20, 3);
    ASSERT_EQ(bild.breite(), 60u);
    ASSERT_EQ(bild.hoehe(), 60u);
    bild.fuellen(kreis(Punkt{10.f, 10.f}, 5.f), Farbe{0.f, 1.f, 0.f, 1.f});
    float flaeche = 0.f;
    for (unsigned y = 0; y < 60; ++y)
        for (unsigned x = 0; x < 60; ++x)
            flaeche += bild.pixel(x, y).a;
    EXPECT_NEAR(flaeche, 3.14159f * 15.f * 15.f, 10.f);
    EXPECT_GT(bild.pixel(30, 30).a, 0.99f);
    EXPECT_GT(bild.pixel(30, 16).a, 0.99f);
    EXPECT_EQ(bild.pixel(30, 13).a, 0.f);
}

} // namespace
