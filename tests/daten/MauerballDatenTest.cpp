// The brick game's pictures and sounds as the generator makes them: bricks that differ in
// shape and marking, not in colour alone, and short sounds that start and end in silence.

#include "MauerballDaten.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

float helligkeit(const Farbe& c) {
    return (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) * c.a;
}

// Mean difference in brightness between two pictures of one size: what is left of them for
// a player who cannot tell the colours apart.
float grauUnterschied(const Leinwand& a, const Leinwand& b) {
    float summe = 0.f;
    for (unsigned y = 0; y < a.hoehe(); ++y)
        for (unsigned x = 0; x < a.breite(); ++x)
            summe += std::abs(helligkeit(a.pixel(x, y)) - helligkeit(b.pixel(x, y)));
    return summe / static_cast<float>(a.breite() * a.hoehe());
}

// The share of pixels that one picture covers and the other does not.
float formUnterschied(const Leinwand& a, const Leinwand& b) {
    int anders = 0;
    for (unsigned y = 0; y < a.hoehe(); ++y)
        for (unsigned x = 0; x < a.breite(); ++x)
            anders += (a.pixel(x, y).a > 0.5f) != (b.pixel(x, y).a > 0.5f);
    return static_cast<float>(anders) / static_cast<float>(a.breite() * a.hoehe());
}

TEST(MauerballBilder, TheThreeBricksDifferInShapeAndMarkingNotOnlyInColour) {
    const Leinwand f = mauerball::stein('F');
    const Leinwand p = mauerball::stein('P');
    const Leinwand n = mauerball::stein('N');
    const std::pair<const Leinwand*, const Leinwand*> paare[] = {{&f, &p}, {&f, &n}, {&p, &n}};
    for (const auto& [a, b] : paare) {
        EXPECT_GT(grauUnterschied(*a, *b), 0.05f);
        EXPECT_GT(formUnterschied(*a, *b), 0.01f) << "the outlines are alike";
    }
    // Each fills most of its place in the grid.
    for (const Leinwand* stein : {&f, &p, &n})
        EXPECT_GT(stein->pixel(mauerball::kSteinBreite / 2, mauerball::kSteinHoehe / 2).a, 0.99f);
}

TEST(MauerballKlang, ShortDistinctAndWithoutClicks) {
    const Tonspur spuren[] = {mauerball::wandKlang(), mauerball::schlaegerKlang(),
                              mauerball::verschwindenKlang()};
    for (const Tonspur& spur : spuren) {
        EXPECT_LT(spur.sekunden(), 0.5);
        EXPECT_GT(spur.sekunden(), 0.1);
        const std::vector<sf::Int16> proben = spur.alsGanzzahlen();
        EXPECT_EQ(proben.front(), 0);
        EXPECT_EQ(proben.back(), 0);
        // The loudest step between two samples stays far below a jump across the range.
        EXPECT_LT(klang::groessterSprung(proben, 1), 12000);
    }
    EXPECT_NE(spuren[0].laenge(), spuren[1].laenge());
    EXPECT_NE(spuren[1].laenge(), spuren[2].laenge());
}

} // namespace
