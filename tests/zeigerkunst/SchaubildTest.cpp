// The README's picture of the game: the first exercise with its title and first box.
#include "Schaubild.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ZeigerkunstSchaubild, isTakenAtAStandingMomentAndSaved) {
    Schaubild clock;
    GameProcess game("Zeigerkunst");
    game.start(clock.options());
    game.waitForWindow("Zeigerkunst");
    EXPECT_EQ(game.windowSize(), std::make_pair(800u, 600u));
    game.moveMouse(600, 450); // the box that stands in for the pointer
    EXPECT_EQ(Schaubild::finish(game, "Zeigerkunst"), "");
}

} // namespace
