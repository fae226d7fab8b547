// The trainer's tone plays in a loop for half a minute: after decoding it must still hold
// a whole number of periods and run from its last sample into its first without a click.

#include "ZeigerkunstKlang.hpp"

#include <SFML/Audio/InputSoundFile.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<sf::Int16> dekodiert(unsigned& kanaele, unsigned& rate) {
    sf::InputSoundFile datei;
    const std::string pfad = std::string(TEST_SOURCE_DIR) + "/Daten/Zeigerkunst/Tuuuut.ogg";
    EXPECT_TRUE(datei.openFromFile(pfad)) << pfad;
    kanaele = datei.getChannelCount();
    rate = datei.getSampleRate();
    std::vector<sf::Int16> proben(static_cast<std::size_t>(datei.getSampleCount()));
    proben.resize(static_cast<std::size_t>(datei.read(proben.data(), proben.size())));
    return proben;
}

// Periods counted as rises from clearly below zero to clearly above it, round the loop:
// the codec's noise near the flat zero points does not count as extra periods.
unsigned anstiege(const std::vector<sf::Int16>& p) {
    constexpr int kSchwelle = 2000;
    unsigned n = 0;
    // Where the wave stood before the loop starts over: its last clear side.
    bool unten = false;
    for (auto i = p.rbegin(); i != p.rend(); ++i)
        if (std::abs(*i) > kSchwelle) {
            unten = *i < 0;
            break;
        }
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (unten && p[i] > kSchwelle) {
            ++n;
            unten = false;
        } else if (p[i] < -kSchwelle) {
            unten = true;
        }
    }
    return n;
}

} // namespace

TEST(Ton, DecodesToOneSecondOfWholePeriods) {
    unsigned kanaele = 0, rate = 0;
    const std::vector<sf::Int16> p = dekodiert(kanaele, rate);
    EXPECT_EQ(kanaele, 1u);
    EXPECT_EQ(rate, zeigerkunst::kAbtastrate);
    ASSERT_EQ(p.size(), zeigerkunst::kLaenge);
    EXPECT_EQ(p.size() * zeigerkunst::kGrundton % rate, 0u) << "the loop cuts a period";
    EXPECT_EQ(anstiege(p), p.size() * zeigerkunst::kGrundton / rate);
}

TEST(Ton, LoopsWithoutAClick) {
    unsigned kanaele = 0, rate = 0;
    const std::vector<sf::Int16> p = dekodiert(kanaele, rate);
    ASSERT_GT(p.size(), 2u);
    long long summe = 0;
    int groesster = 0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const int schritt = std::abs(p[i] - p[i - 1]);
        summe += schritt;
        groesster = std::max(groesster, schritt);
    }
    const double ueblich = static_cast<double>(summe) / (p.size() - 1);
    const int naht = std::abs(p.front() - p.back());
    EXPECT_LE(naht, ueblich) << "jump from the last sample to the first";
    // A click is a kink: the seam may bend no more than the wave bends anywhere inside.
    int kruemmung = 0;
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
        kruemmung = std::max(kruemmung, std::abs(p[i + 1] - 2 * p[i] + p[i - 1]));
    const std::size_t n = p.size();
    EXPECT_LE(std::abs(p[0] - 2 * p[n - 1] + p[n - 2]), kruemmung);
    EXPECT_LE(std::abs(p[1] - 2 * p[0] + p[n - 1]), kruemmung);
    // Starts at the quiet point of its wave, not halfway up it.
    EXPECT_LE(std::abs(p.front()), ueblich);
}

TEST(Ton, ModeratelyLoudWithoutClipping) {
    unsigned kanaele = 0, rate = 0;
    const std::vector<sf::Int16> p = dekodiert(kanaele, rate);
    ASSERT_FALSE(p.empty());
    int spitze = 0;
    for (sf::Int16 s : p)
        spitze = std::max(spitze, std::abs(static_cast<int>(s)));
    EXPECT_GT(spitze, 8000);
    EXPECT_LT(spitze, 24000);
}

// The samples before encoding: the same checks without the codec in between, so a fault
// in the synthesis shows apart from the codec's loss.
TEST(Ton, SynthesisClosesTheLoopExactly) {
    const std::vector<sf::Int16> p = zeigerkunst::tonProben();
    ASSERT_EQ(p.size(), zeigerkunst::kLaenge);
    EXPECT_EQ(p.front(), 0);
    EXPECT_EQ(anstiege(p), zeigerkunst::kLaenge * zeigerkunst::kGrundton / zeigerkunst::kAbtastrate);
    // The sample after the last would be the first again: the last step is an ordinary one.
    EXPECT_LE(std::abs(p.back() - p.front()), std::abs(p[1] - p[0]) + 1);
}
