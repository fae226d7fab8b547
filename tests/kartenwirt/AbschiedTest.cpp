// The frame loop in a real window of its own: it shares the test display with the programs
// played there, so it runs with them, one at a time.
#include "Kartenwirt.hpp"
#include "Tischhilfe.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

namespace kartenwirt {

namespace {

TEST(KartenwirtAbschied, AfterSieSindPleiteTheLoopEndsByItselfAndClosesTheWindow) {
    freshEvening();
    Kartenwirt game;
    sf::RenderWindow window;
    Kartenwirt::openWindow(window);
    ASSERT_TRUE(window.isOpen());
    gameState = Result;
    dealDone = true;
    broke = true;
    pauseClock.restart();

    const sf::Clock took;
    game.run(window);

    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(gameState, Quit);
    // Three seconds of the result, then three seconds frozen.
    EXPECT_GE(took.getElapsedTime().asSeconds(), 5.9f);
}

} // namespace

} // namespace kartenwirt
