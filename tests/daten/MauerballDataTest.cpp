// The brick game's pictures and sounds as the generator makes them: bricks that differ in
// shape and marking, not in colour alone, and short sounds that start and end in silence.

#include "MauerballData.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

float brightness(const Colour& c) {
    return (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) * c.a;
}

// Mean difference in brightness between two pictures of one size: what is left of them for
// a player who cannot tell the colours apart.
float greyDifference(const Canvas& a, const Canvas& b) {
    float sum = 0.f;
    for (unsigned y = 0; y < a.height(); ++y)
        for (unsigned x = 0; x < a.width(); ++x)
            sum += std::abs(brightness(a.pixel(x, y)) - brightness(b.pixel(x, y)));
    return sum / static_cast<float>(a.width() * a.height());
}

// The share of pixels that one picture covers and the other does not.
float shapeDifference(const Canvas& a, const Canvas& b) {
    int different = 0;
    for (unsigned y = 0; y < a.height(); ++y)
        for (unsigned x = 0; x < a.width(); ++x)
            different += (a.pixel(x, y).a > 0.5f) != (b.pixel(x, y).a > 0.5f);
    return static_cast<float>(different) / static_cast<float>(a.width() * a.height());
}

TEST(MauerballBilder, TheThreeBricksDifferInShapeAndMarkingNotOnlyInColour) {
    const Canvas f = mauerball::brick('F');
    const Canvas p = mauerball::brick('P');
    const Canvas n = mauerball::brick('N');
    const std::pair<const Canvas*, const Canvas*> pairs[] = {{&f, &p}, {&f, &n}, {&p, &n}};
    for (const auto& [a, b] : pairs) {
        EXPECT_GT(greyDifference(*a, *b), 0.05f);
        EXPECT_GT(shapeDifference(*a, *b), 0.01f) << "the outlines are alike";
    }
    // Each fills most of its place in the grid.
    for (const Canvas* brick : {&f, &p, &n})
        EXPECT_GT(brick->pixel(mauerball::kBrickWidth / 2, mauerball::kBrickHeight / 2).a, 0.99f);
}

TEST(MauerballKlang, ShortDistinctAndWithoutClicks) {
    const SampleTrack tracks[] = {mauerball::wallSound(), mauerball::paddleSound(), mauerball::vanishSound()};
    for (const SampleTrack& track : tracks) {
        EXPECT_LT(track.seconds(), 0.5);
        EXPECT_GT(track.seconds(), 0.1);
        const std::vector<sf::Int16> samples = track.asInt16();
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        // The loudest step between two samples stays far below a jump across the range.
        EXPECT_LT(sound::largestStep(samples, 1), 12000);
    }
    EXPECT_NE(tracks[0].length(), tracks[1].length());
    EXPECT_NE(tracks[1].length(), tracks[2].length());
}

} // namespace
