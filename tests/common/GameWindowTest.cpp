// The window plumbing every game's loop shares, on the test display (1280 x 1024): what it
// keeps for itself, what it leaves to the game and in which pixels, and a stop signal.
#include "GameWindow.hpp"

#include "Events.hpp"
#include "StopSignal.hpp"

#include <gtest/gtest.h>

#include <csignal>

using namespace kit;

namespace {

void open(sf::RenderWindow& window, sf::VideoMode mode, sf::Uint32 style) {
    window.create(mode, "Spielfenster", style);
}

TEST(GameWindow, KeepsF11AndResizesForItselfAndGivesTheGameEverythingElseInTheScenesPixels) {
    GameWindow screen(sf::VideoMode(800, 600), sf::Style::Close, &open);
    sf::RenderWindow window;
    screen.open(window);
    ASSERT_TRUE(window.isOpen());

    const struct {
        const char* what;
        sf::Event event;
        bool forTheGame;
        bool fullscreenAfter;
        sf::Vector2i pressAt; // where a press arrives, in the scene's pixels
        bool focusedAfter;
    } cases[] = {
        {"a press in the window", mousePressed(640, 512), true, false, {640, 512}, true},
        {"F11 from the window", keyPressed(sf::Keyboard::F11), false, true, {}, true},
        // 1.6 times the scene on the full screen, 32 black rows above it.
        {"a press on the full screen", mousePressed(640, 512), true, true, {400, 300}, true},
        {"a press in the bar above the scene", mousePressed(0, 0), true, true, {0, -20}, true},
        {"a resize", eventOf(sf::Event::Resized), false, true, {}, true},
        {"the focus lost", eventOf(sf::Event::LostFocus), true, true, {}, false},
        {"the focus back", eventOf(sf::Event::GainedFocus), true, true, {}, true},
        {"another key", keyPressed(sf::Keyboard::P), true, true, {}, true},
        {"F11 on the full screen", keyPressed(sf::Keyboard::F11), false, false, {}, true},
        {"a press in the window again", mousePressed(640, 512), true, false, {640, 512}, true},
    };
    for (const auto& c : cases) {
        sf::Event event = c.event;
        EXPECT_EQ(screen.handle(event), c.forTheGame) << c.what;
        EXPECT_EQ(screen.fullscreen(), c.fullscreenAfter) << c.what;
        EXPECT_EQ(screen.focused(), c.focusedAfter) << c.what;
        if (c.forTheGame && event.type == sf::Event::MouseButtonPressed) {
            EXPECT_EQ(sf::Vector2i(event.mouseButton.x, event.mouseButton.y), c.pressAt) << c.what;
        }
    }
    EXPECT_EQ(window.getSize(), sf::Vector2u(800, 600));
}

TEST(GameWindow, AKeyTheGameShowsTheSwitchWithGoesThroughItsAction) {
    GameWindow screen(sf::VideoMode(800, 600), sf::Style::Close, &open);
    sf::RenderWindow window;
    screen.open(window);
    int switched = 0;
    screen.onSwitchKey([&] { ++switched; });
    sf::Event event = keyPressed(sf::Keyboard::F11);
    EXPECT_FALSE(screen.handle(event));
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(screen.fullscreen()) << "the game's action alone decides";
}

TEST(GameWindow, AStopSignalComesAsOneCloseAndThenNoEventAtAll) {
    StopSignal::install();
    StopSignal::forget();
    GameWindow screen(sf::VideoMode(800, 600), sf::Style::Close, &open);
    sf::RenderWindow window;
    screen.open(window);
    std::raise(SIGTERM);
    // Whatever the window still holds (its first events at least) waits behind the signal.
    sf::Event event;
    ASSERT_TRUE(screen.pollEvent(event));
    EXPECT_EQ(event.type, sf::Event::Closed);
    for (int poll = 0; poll < 3; ++poll)
        EXPECT_FALSE(screen.pollEvent(event)) << "poll " << poll << " after the close";
    EXPECT_TRUE(window.isOpen()) << "the game closes its window itself";
    StopSignal::forget();
}

} // namespace
