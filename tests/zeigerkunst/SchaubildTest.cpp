// The README's picture of the game: the first exercise with its title and first box.
#include "Showcase.hpp"
#include "StandingClock.hpp"

#include <gtest/gtest.h>

namespace zeigerkunst {

namespace {

// Plays up to the moment and saves the picture; what went wrong, or nothing.
std::string takePicture() {
    StandingClock clock;
    GameProcess game("Zeigerkunst");
    game.start(clock.options());
    game.waitForWindow("Zeigerkunst");
    EXPECT_EQ(game.windowSize(), std::make_pair(800u, 600u));
    game.moveMouse(600, 450); // the box that stands in for the pointer
    return Showcase::finish(game, "Zeigerkunst");
}

// The same moment in every run gives the same picture, byte for byte.
TEST(ZeigerkunstSchaubild, IsTakenAtAStandingMomentTheSameInEveryRun) {
    EXPECT_EQ(Showcase::takenTwiceAlike("Zeigerkunst", takePicture), "");
}

} // namespace

} // namespace zeigerkunst
