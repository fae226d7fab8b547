#include "PausableClock.hpp"

#include <gtest/gtest.h>

namespace {

// Waits until a running clock has shown some time, however little.
sf::Time someTimePassed(const PausableClock& clock) {
    const sf::Time from = clock.getElapsedTime();
    while (clock.getElapsedTime() == from) {
    }
    return clock.getElapsedTime();
}

TEST(PausableClock, aPauseHoldsTheTimeAndTheClockGoesOnFromItAfter) {
    PausableClock clock;
    someTimePassed(clock);
    clock.pause();
    const sf::Time held = clock.getElapsedTime();
    EXPECT_GT(held, sf::Time::Zero);
    EXPECT_TRUE(clock.paused());
    // A second pause, while paused, neither adds nor drops time.
    clock.pause();
    EXPECT_EQ(clock.getElapsedTime(), held);
    clock.resume();
    EXPECT_FALSE(clock.paused());
    const sf::Time running = someTimePassed(clock);
    EXPECT_GT(running, held);
    // A second resume, while running, loses nothing.
    clock.resume();
    EXPECT_GE(clock.getElapsedTime(), running);
}

TEST(PausableClock, aRestartWhilePausedStandsAtZeroUntilTheResume) {
    PausableClock clock;
    someTimePassed(clock);
    clock.pause();
    clock.restart();
    EXPECT_TRUE(clock.paused());
    EXPECT_EQ(clock.getElapsedTime(), sf::Time::Zero);
    clock.resume();
    EXPECT_GT(someTimePassed(clock), sf::Time::Zero);
    // A restart gives back what the clock showed.
    clock.pause();
    const sf::Time shown = clock.getElapsedTime();
    EXPECT_EQ(clock.restart(), shown);
}

} // namespace
