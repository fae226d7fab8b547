// The README's picture of the game: the menu of the five variants.
#include "Schaubild.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PrallduellSchaubild, isTakenAtAStandingMomentAndSaved) {
    Schaubild clock;
    GameProcess game("Prallduell");
    game.start(clock.options());
    game.waitForWindow("SFML-Prallduell");
    EXPECT_EQ(game.windowSize(), std::make_pair(800u, 600u));
    game.moveMouse(790, 590); // the pointer out of the way
    EXPECT_EQ(Schaubild::finish(game, "Prallduell"), "");
}

} // namespace
