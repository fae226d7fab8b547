#include "FramePacer.hpp"

#include <SFML/System/Clock.hpp>
#include <SFML/Window/Window.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PaceCase {
    const char* what;
    int leadFrames; // frames shown first at leadMilliseconds each
    float leadMilliseconds;
    std::vector<float> frameMilliseconds; // then repeated until 90 frames have been shown
    int fallBackAtFrame;                  // 1-based; 0 = never
};

void PrintTo(const PaceCase& c, std::ostream* os) {
    *os << c.what;
}

class FramePacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacing, FallsBackOnlyWhenTheLoopSpins) {
    const PaceCase& c = GetParam();
    FramePacer pacer;
    int fellBackAt = 0;
    for (int frame = 1; frame <= 90; ++frame) {
        const int after = frame - 1 - c.leadFrames;
        const float ms =
            after < 0 ? c.leadMilliseconds : c.frameMilliseconds[after % c.frameMilliseconds.size()];
        if (pacer.frameShown(sf::microseconds(static_cast<sf::Int64>(ms * 1000.f)))) {
            EXPECT_EQ(fellBackAt, 0) << c.what << ": fell back twice";
            fellBackAt = frame;
        }
    }
    EXPECT_EQ(fellBackAt, c.fallBackAtFrame) << c.what;
    EXPECT_EQ(pacer.fallenBack(), c.fallBackAtFrame != 0) << c.what;
}

const PaceCase paceCases[] = {
    {"60 Hz display", 0, 0.f, {16.7f}, 0},
    {"144 Hz display", 0, 0.f, {6.9f}, 0},
    {"240 Hz display", 0, 0.f, {4.2f}, 0},
    {"vsync ignored, light frames", 0, 0.f, {0.4f}, 30},
    {"vsync ignored, 2 ms of drawing", 0, 0.f, {2.f}, 30},
    {"a stutter among fast frames is still spinning", 0, 0.f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 20.f}, 30},
    {"paced at first, then spinning", 30, 16.7f, {0.3f}, 60},
    {"two thirds of the first watch spinning", 10, 16.7f, {0.3f}, 30},
    {"a paced display with many hiccups", 0, 0.f, {16.7f, 0.2f, 16.7f, 33.f, 0.2f}, 0},
};

INSTANTIATE_TEST_SUITE_P(Displays, FramePacing, ::testing::ValuesIn(paceCases));

TEST(FramePacer, WatchesAfreshAfterAReset) {
    FramePacer pacer;
    bool fellBack = false;
    for (int frame = 0; frame < 30; ++frame)
        fellBack = pacer.frameShown(sf::microseconds(500)) || fellBack;
    ASSERT_TRUE(fellBack);
    pacer.reset();
    EXPECT_FALSE(pacer.fallenBack());
    for (int frame = 0; frame < 60; ++frame)
        EXPECT_FALSE(pacer.frameShown(sf::milliseconds(16)));
}

} // namespace

namespace {

// The test display cannot wait for a refresh at all; a desktop may. Either way the window
// must end up paced: by the display, or by the fallback limit.
TEST(FramePacer, AWindowWhoseDriverRefusesVsyncGetsTheLimitAtOnce) {
    sf::Window window;
    const bool displayPaces = FramePacer::createWithVerticalSync(window, sf::VideoMode(64, 64), "Taktprobe",
                                                                 sf::Style::Close, sf::ContextSettings());
    if (displayPaces)
        GTEST_SKIP() << "this display honours vertical sync";
    constexpr int Frames = 12;
    sf::Clock clock;
    for (int frame = 0; frame < Frames; ++frame)
        window.display();
    // At 60 frames per second twelve frames need 200 ms; a slow machine only takes longer.
    EXPECT_GE(clock.getElapsedTime().asMilliseconds(), 150);
}

} // namespace
