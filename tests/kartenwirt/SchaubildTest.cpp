// The README's picture of the game: the table with the three stakes to choose from, once the greeting is over.
#include "Schaubild.hpp"

#include <gtest/gtest.h>

namespace {

TEST(KartenwirtSchaubild, isTakenAtAStandingMomentAndSaved) {
    Schaubild clock;
    GameProcess game("Kartenwirt");
    game.start(clock.options());
    game.waitForWindow("Kartenwirt");
    EXPECT_EQ(game.windowSize(), std::make_pair(800u, 600u));
    game.moveMouse(790, 590); // the pointer out of the way
    clock.advance(4); // the greeting lasts three seconds
    EXPECT_EQ(Schaubild::finish(game, "Kartenwirt"), "");
}

} // namespace
