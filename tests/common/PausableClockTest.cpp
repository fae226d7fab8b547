#include "PausableClock.hpp"

#include "TimeSource.hpp"

#include <gtest/gtest.h>

using namespace kit;

namespace {

// Held against the program's time source, stopped and moved by hand, the clock shows to the
// microsecond what it ran: a pause of five seconds adds nothing, neither while it lasts nor
// once the clock runs on.
TEST(PausableClock, ShowsExactlyTheTimeItRanAndNothingOfItsPauses) {
    enum Step { Pause, Resume, Restart, Nothing };
    struct Case {
        const char* how;
        Step step;
        sf::Int64 thenUs;  // the time that passes after the step
        sf::Int64 showsUs; // what the clock shows then
    };
    const Case cases[] = {
        {"running from its start", Nothing, 300000, 300000},
        {"paused: it holds what it had", Pause, 5000000, 300000},
        {"a second pause adds nothing", Pause, 1000000, 300000},
        {"just after the resume: what it had at the pause", Resume, 0, 300000},
        {"running on from there", Nothing, 20000, 320000},
        {"a second resume loses nothing", Resume, 40000, 360000},
        {"a microsecond on", Nothing, 1, 360001},
        {"paused once more: to the microsecond", Pause, 2000000, 360001},
        {"resumed: on from the very microsecond", Resume, 1, 360002},
        {"paused again", Pause, 2000000, 360002},
        {"restarted while paused: zero until the resume", Restart, 3000000, 0},
        {"resumed from zero", Resume, 0, 0},
        {"running from zero", Nothing, 70000, 70000},
        {"restarted while running: on from zero", Restart, 15000, 15000},
    };
    TimeSource::stop();
    TimeSource::advance(sf::seconds(1000)); // any start
    PausableClock clock;
    for (const Case& testCase : cases) {
        switch (testCase.step) {
        case Pause:
            clock.pause();
            break;
        case Resume:
            clock.resume();
            break;
        case Restart:
            clock.restart();
            break;
        case Nothing:
            break;
        }
        TimeSource::advance(sf::microseconds(testCase.thenUs));
        EXPECT_EQ(clock.getElapsedTime().asMicroseconds(), testCase.showsUs) << testCase.how;
    }
    TimeSource::run();
}

// Waits until a running clock has shown some time, however little.
sf::Time someTimePassed(const PausableClock& clock) {
    const sf::Time from = clock.getElapsedTime();
    while (clock.getElapsedTime() == from) {
    }
    return clock.getElapsedTime();
}

TEST(PausableClock, APauseHoldsTheTimeAndTheClockGoesOnFromItAfter) {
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

TEST(PausableClock, ARestartWhilePausedStandsAtZeroUntilTheResume) {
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
