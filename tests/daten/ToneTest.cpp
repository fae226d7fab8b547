// The trainer's tone plays in a loop for half a minute: after decoding it must still hold
// a whole number of periods and run from its last sample into its first without a click.

#include "ZeigerkunstSound.hpp"

#include <SFML/Audio/InputSoundFile.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<sf::Int16> decoded(unsigned& channels, unsigned& rate) {
    sf::InputSoundFile file;
    const std::string path = std::string(TEST_SOURCE_DIR) + "/Daten/Zeigerkunst/Tuuuut.ogg";
    EXPECT_TRUE(file.openFromFile(path)) << path;
    channels = file.getChannelCount();
    rate = file.getSampleRate();
    std::vector<sf::Int16> samples(static_cast<std::size_t>(file.getSampleCount()));
    samples.resize(static_cast<std::size_t>(file.read(samples.data(), samples.size())));
    return samples;
}

// Periods counted as rises from clearly below zero to clearly above it, round the loop:
// the codec's noise near the flat zero points does not count as extra periods.
unsigned rises(const std::vector<sf::Int16>& p) {
    constexpr int kThreshold = 2000;
    unsigned n = 0;
    // Where the wave stood before the loop starts over: its last clear side.
    bool bottom = false;
    for (auto i = p.rbegin(); i != p.rend(); ++i)
        if (std::abs(*i) > kThreshold) {
            bottom = *i < 0;
            break;
        }
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (bottom && p[i] > kThreshold) {
            ++n;
            bottom = false;
        } else if (p[i] < -kThreshold) {
            bottom = true;
        }
    }
    return n;
}

} // namespace

TEST(Ton, DecodesToOneSecondOfWholePeriods) {
    unsigned channels = 0, rate = 0;
    const std::vector<sf::Int16> p = decoded(channels, rate);
    EXPECT_EQ(channels, 1u);
    EXPECT_EQ(rate, zeigerkunst::kSampleRate);
    ASSERT_EQ(p.size(), zeigerkunst::kLength);
    EXPECT_EQ(p.size() * zeigerkunst::kFundamental % rate, 0u) << "the loop cuts a period";
    EXPECT_EQ(rises(p), p.size() * zeigerkunst::kFundamental / rate);
}

TEST(Ton, LoopsWithoutAClick) {
    unsigned channels = 0, rate = 0;
    const std::vector<sf::Int16> p = decoded(channels, rate);
    ASSERT_GT(p.size(), 2u);
    long long sum = 0;
    int largest = 0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const int step = std::abs(p[i] - p[i - 1]);
        sum += step;
        largest = std::max(largest, step);
    }
    const double usual = static_cast<double>(sum) / (p.size() - 1);
    const int seam = std::abs(p.front() - p.back());
    EXPECT_LE(seam, usual) << "jump from the last sample to the first";
    // A click is a kink: the seam may bend no more than the wave bends anywhere inside.
    int bend = 0;
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
        bend = std::max(bend, std::abs(p[i + 1] - 2 * p[i] + p[i - 1]));
    const std::size_t n = p.size();
    EXPECT_LE(std::abs(p[0] - 2 * p[n - 1] + p[n - 2]), bend);
    EXPECT_LE(std::abs(p[1] - 2 * p[0] + p[n - 1]), bend);
    // Starts at the quiet point of its wave, not halfway up it.
    EXPECT_LE(std::abs(p.front()), usual);
}

TEST(Ton, ModeratelyLoudWithoutClipping) {
    unsigned channels = 0, rate = 0;
    const std::vector<sf::Int16> p = decoded(channels, rate);
    ASSERT_FALSE(p.empty());
    int peak = 0;
    for (sf::Int16 s : p)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 24000);
}

// The samples before encoding: the same checks without the codec in between, so a fault
// in the synthesis shows apart from the codec's loss.
TEST(Ton, SynthesisClosesTheLoopExactly) {
    const std::vector<sf::Int16> p = zeigerkunst::toneSamples();
    ASSERT_EQ(p.size(), zeigerkunst::kLength);
    EXPECT_EQ(p.front(), 0);
    EXPECT_EQ(rises(p), zeigerkunst::kLength * zeigerkunst::kFundamental / zeigerkunst::kSampleRate);
    // The sample after the last would be the first again: the last step is an ordinary one.
    EXPECT_LE(std::abs(p.back() - p.front()), std::abs(p[1] - p[0]) + 1);
}
