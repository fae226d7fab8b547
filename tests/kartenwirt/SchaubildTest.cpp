// The README's picture of the game: the table with the three stakes to choose from, once the greeting is
// over.
#include "Showcase.hpp"
#include "StandingClock.hpp"

#include <gtest/gtest.h>

namespace kartenwirt {

namespace {

// Plays up to the moment and saves the picture; what went wrong, or nothing.
std::string takePicture() {
    StandingClock clock;
    GameProcess game("Kartenwirt");
    game.start(clock.options());
    game.waitForWindow("Kartenwirt");
    EXPECT_EQ(game.windowSize(), std::make_pair(800u, 600u));
    game.moveMouse(790, 590); // the pointer out of the way
    clock.advance(4);         // the greeting lasts three seconds
    return Showcase::finish(game, "Kartenwirt");
}

// The same moment in every run gives the same picture, byte for byte.
TEST(KartenwirtSchaubild, IsTakenAtAStandingMomentTheSameInEveryRun) {
    EXPECT_EQ(Showcase::takenTwiceAlike("Kartenwirt", takePicture), "");
}

} // namespace

} // namespace kartenwirt
