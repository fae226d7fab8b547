// The README's picture of the game: the battle as it opens, the first pieces on their way in.
#include "BoardShot.hpp"
#include "Showcase.hpp"
#include "StandingClock.hpp"

#include <gtest/gtest.h>

namespace wabenfall {

namespace {

// Plays up to the moment and saves the picture; what went wrong, or nothing.
std::string takePicture() {
    StandingClock clock;
    GameProcess game("Wabenfall");
    game.start(clock.options());
    game.waitForWindow("Wabenfall-Battle 1.0 - Winterfest-Edition");
    EXPECT_EQ(game.windowSize(), std::make_pair(800u, 600u));
    game.moveMouse(790, 300); // the pointer out of the way
    // The next pieces above the board: their stones' pictures may wait while the music loads,
    // and the window stands still before them too.
    if (!game.waitForScreen(previewsShown))
        return "the next pieces were not shown";
    return Showcase::finish(game, "Wabenfall");
}

// The same moment in every run gives the same picture, byte for byte.
TEST(WabenfallSchaubild, IsTakenAtAStandingMomentTheSameInEveryRun) {
    EXPECT_EQ(Showcase::takenTwiceAlike("Wabenfall", takePicture), "");
}

} // namespace

} // namespace wabenfall
