#include "TimeSource.hpp"

#include <SFML/System/Clock.hpp>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// Each test leaves the source running, as every other test of the program expects it.
class TimeSourceTest : public ::testing::Test {
protected:
    void TearDown() override { TimeSource::run(); }
};

// Waits until the real time has moved on by a few milliseconds, however slow the machine.
void letRealTimePass() {
    const sf::Clock real;
    while (real.getElapsedTime() < sf::milliseconds(3)) {
    }
}

TEST_F(TimeSourceTest, StoppedItStandsWhileTheRealTimeGoesOnAndASecondStopChangesNothing) {
    TimeSource::stop();
    EXPECT_TRUE(TimeSource::stopped());
    const sf::Time stood = TimeSource::now();
    letRealTimePass();
    EXPECT_EQ(TimeSource::now().asMicroseconds(), stood.asMicroseconds());
    TimeSource::stop();
    letRealTimePass();
    EXPECT_EQ(TimeSource::now().asMicroseconds(), stood.asMicroseconds()) << "after a second stop";
}

// Stopped, each move adds exactly its span, down to a single microsecond, and nothing else.
TEST_F(TimeSourceTest, StoppedEachAdvanceMovesItByExactlyTheSpan) {
    const sf::Int64 spansUs[] = {1, 16000, 4999000, 1, 10000000, 0, 3600000000};
    TimeSource::stop();
    for (const sf::Int64 span : spansUs) {
        const sf::Time before = TimeSource::now();
        TimeSource::advance(sf::microseconds(span));
        letRealTimePass();
        EXPECT_EQ((TimeSource::now() - before).asMicroseconds(), span) << "span " << span << " us";
        EXPECT_TRUE(TimeSource::stopped());
    }
}

// Running, a move adds its span on top of the real time that passes meanwhile: an hour's move
// shows as an hour more, not as the few microseconds the call took.
TEST_F(TimeSourceTest, RunningAnAdvanceMovesItByTheSpanBesidesTheRealTime) {
    const sf::Time hour = sf::seconds(3600);
    const sf::Clock real;
    const sf::Time before = TimeSource::now();
    TimeSource::advance(hour);
    const sf::Time after = TimeSource::now();
    const sf::Time meanwhile = real.getElapsedTime();
    EXPECT_FALSE(TimeSource::stopped());
    EXPECT_GE((after - before).asMicroseconds(), hour.asMicroseconds());
    // The two readings lie within the real clock's; each clock rounds down to its microsecond.
    EXPECT_LE((after - before).asMicroseconds(), (hour + meanwhile).asMicroseconds() + 1);
}

// Let run again, it goes on from what it showed when stopped (moves included), not from where
// the real time has got to, and moves again.
TEST_F(TimeSourceTest, LetRunAgainItGoesOnFromWhereItStood) {
    TimeSource::stop();
    TimeSource::advance(sf::seconds(60));
    const sf::Time stood = TimeSource::now();
    letRealTimePass();
    const sf::Clock real;
    TimeSource::run();
    const sf::Time first = TimeSource::now();
    const sf::Time meanwhile = real.getElapsedTime();
    EXPECT_FALSE(TimeSource::stopped());
    EXPECT_GE(first.asMicroseconds(), stood.asMicroseconds());
    EXPECT_LE((first - stood).asMicroseconds(), meanwhile.asMicroseconds() + 1);
    letRealTimePass();
    EXPECT_GE((TimeSource::now() - first).asMicroseconds(), 3000) << "it runs again";
    // A second run while running neither jumps nor stops it.
    const sf::Time running = TimeSource::now();
    TimeSource::run();
    EXPECT_GE(TimeSource::now().asMicroseconds(), running.asMicroseconds());
    EXPECT_FALSE(TimeSource::stopped());
}

} // namespace
