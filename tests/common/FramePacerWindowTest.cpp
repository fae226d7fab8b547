// The pacer on the test display itself: a window whose driver cannot wait for the refresh.
#include "FramePacer.hpp"

#include <SFML/System/Clock.hpp>
#include <SFML/Window/Window.hpp>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// The test display cannot wait for a refresh at all; a desktop may. Either way the window
// must end up paced: by the display, or by the fallback limit.
TEST(FramePacer, AWindowWhoseDriverRefusesVsyncGetsTheLimitAtOnce) {
    sf::Window window;
    const bool displayPaces = FramePacer::createWithVerticalSync(window, sf::VideoMode(64, 64), "Taktprobe",
                                                                 sf::Style::Close, sf::ContextSettings());
    if (displayPaces)
        GTEST_SKIP() << "this display honours vertical sync";
    constexpr int Frames = 12;
    sf::Clock clock;
    for (int frame = 0; frame < Frames; ++frame)
        window.display();
    // At 60 frames per second twelve frames need 200 ms; a slow machine only takes longer.
    EXPECT_GE(clock.getElapsedTime().asMilliseconds(), 150);
}

} // namespace
