#include "FramePacer.hpp"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

#include <vector>

#include <time.h>

using namespace kit;

namespace {

struct PaceCase {
    const char* what;
    int leadFrames; // frames shown first at leadMilliseconds each, their thread asleep
    float leadMilliseconds;
    std::vector<float> frameMilliseconds; // then repeated until 90 frames have been shown...
    float busyShare;                      // ...with the loop's thread busy for this share of each
    int fallBackAtFrame;                  // 1-based; 0 = never
};

void PrintTo(const PaceCase& c, std::ostream* os) {
    *os << c.what;
}

sf::Time ms(float milliseconds) {
    return sf::microseconds(static_cast<sf::Int64>(milliseconds * 1000.f));
}

class FramePacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacing, FallsBackOnlyWhenTheLoopSpins) {
    const PaceCase& c = GetParam();
    FramePacer pacer;
    int fellBackAt = 0;
    for (int frame = 1; frame <= 90; ++frame) {
        const int after = frame - 1 - c.leadFrames;
        const float wall =
            after < 0 ? c.leadMilliseconds : c.frameMilliseconds[after % c.frameMilliseconds.size()];
        const float busy = after < 0 ? 0.f : wall * c.busyShare;
        if (pacer.frameShown(ms(wall), ms(busy))) {
            EXPECT_EQ(fellBackAt, 0) << c.what << ": fell back twice";
            fellBackAt = frame;
        }
    }
    EXPECT_EQ(fellBackAt, c.fallBackAtFrame) << c.what;
    EXPECT_EQ(pacer.fallenBack(), c.fallBackAtFrame != 0) << c.what;
}

// A display paced by vsync keeps the thread asleep for most of each frame, however fast it
// refreshes; a spinning loop keeps it busy. Frames under a millisecond come from no display.
const PaceCase paceCases[] = {
    {"60 Hz display", 0, 0.f, {16.7f}, 0.1f, 0},
    {"144 Hz display", 0, 0.f, {6.9f}, 0.1f, 0},
    {"240 Hz display", 0, 0.f, {4.2f}, 0.2f, 0},
    {"360 Hz display", 0, 0.f, {2.78f}, 0.2f, 0},
    {"500 Hz display, drawing takes almost half the frame", 0, 0.f, {2.f}, 0.45f, 0},
    {"a slow machine at 60 Hz, busy all the time", 0, 0.f, {16.7f}, 1.f, 0},
    {"vsync ignored, 2 ms of drawing", 0, 0.f, {2.f}, 1.f, 30},
    {"vsync ignored, the thread busy for most of each frame", 0, 0.f, {3.f}, 0.6f, 30},
    {"vsync ignored, light frames", 0, 0.f, {0.4f}, 1.f, 30},
    {"frames faster than any display, the thread waiting on the driver", 0, 0.f, {0.8f}, 0.1f, 30},
    {"a stutter among fast frames is still spinning", 0, 0.f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 20.f}, 1.f, 30},
    {"paced at first, then spinning", 30, 16.7f, {0.3f}, 1.f, 60},
    {"two thirds of the first watch spinning", 10, 16.7f, {0.3f}, 1.f, 30},
    {"a paced display with many hiccups", 0, 0.f, {16.7f, 0.2f, 16.7f, 33.f, 0.2f}, 0.1f, 0},
};

INSTANTIATE_TEST_SUITE_P(Displays, FramePacing, ::testing::ValuesIn(paceCases));

// The same frames, told only their wall time: the pacer reads the thread's CPU time itself.
TEST(FramePacer, ReadsTheBusyTimeOfTheLoopsOwnThread) {
    const sf::Time frame = sf::milliseconds(2); // as fast as a 500 Hz display
    FramePacer waiting;
    for (unsigned i = 0; i < FramePacer::FramesToWatch; ++i) {
        // A paced loop sleeps until the refresh, most of the frame: time passes, but not on
        // the thread's own clock.
        sf::sleep(sf::microseconds(1500));
        EXPECT_FALSE(waiting.frameShown(frame)) << "frame " << i;
    }
    EXPECT_FALSE(waiting.fallenBack());

    FramePacer spinning;
    bool fellBack = false;
    for (unsigned i = 0; i < FramePacer::FramesToWatch; ++i) {
        const sf::Clock busy;
        timespec start{}, now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        do // work for 2 ms of the thread's own time, however the machine shares its cores
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        while ((now.tv_sec - start.tv_sec) * 1000000000L + (now.tv_nsec - start.tv_nsec) < 2000000L &&
               busy.getElapsedTime() < sf::seconds(5));
        fellBack = spinning.frameShown(frame) || fellBack;
    }
    EXPECT_TRUE(fellBack);
}

TEST(FramePacer, WatchesAfreshAfterAReset) {
    FramePacer pacer;
    bool fellBack = false;
    for (int frame = 0; frame < 30; ++frame)
        fellBack = pacer.frameShown(sf::microseconds(500), sf::microseconds(500)) || fellBack;
    ASSERT_TRUE(fellBack);
    pacer.reset();
    EXPECT_FALSE(pacer.fallenBack());
    for (int frame = 0; frame < 60; ++frame)
        EXPECT_FALSE(pacer.frameShown(sf::milliseconds(16), sf::milliseconds(1)));
}

} // namespace
