// The README's picture of the game: the menu of the five variants.
#include "Showcase.hpp"
#include "StandingClock.hpp"

#include <gtest/gtest.h>

namespace prallduell {

namespace {

// Plays up to the moment and saves the picture; what went wrong, or nothing.
std::string takePicture() {
    StandingClock clock;
    GameProcess game("Prallduell");
    game.start(clock.options());
    game.waitForWindow("SFML-Prallduell");
    EXPECT_EQ(game.windowSize(), std::make_pair(800u, 600u));
    game.moveMouse(790, 590); // the pointer out of the way
    return Showcase::finish(game, "Prallduell");
}

// The same moment in every run gives the same picture, byte for byte.
TEST(PrallduellSchaubild, IsTakenAtAStandingMomentTheSameInEveryRun) {
    EXPECT_EQ(Showcase::takenTwiceAlike("Prallduell", takePicture), "");
}

} // namespace

} // namespace prallduell
