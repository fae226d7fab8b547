// "Beenden" ends the game only after the frame it was clicked in: that frame's rules, its
// picture and its display still happen. Played through the game's own frame loop in a window
// of the test's, with a real click from the test display.
#include "ColourComparison.hpp"
#include "LevelFolder.hpp"
#include "Mauerball.hpp"
#include "StopSignal.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

// Last: Xlib's macros (None, Bool, ...) would spoil the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace kit;

namespace mauerball {

using namespace std::chrono_literals;

namespace {

// Inside the frame of "Beenden" ((814, 708), 200 x 50), left of its label.
const sf::Vector2i InQuitFrame(822, 716);
const sf::Vector2i QuitMiddle(914, 733);
const sf::Color FillColour(60, 50, 220, 160);

// What the test display shows at a pixel of the window.
std::optional<sf::Color> pixelOf(Display* display, Window window, sf::Vector2i at) {
    XImage* image = XGetImage(display, window, at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return sf::Color(static_cast<sf::Uint8>(pixel >> 16), static_cast<sf::Uint8>(pixel >> 8),
                     static_cast<sf::Uint8>(pixel));
}

bool viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

TEST(MauerballBeenden, TheFrameOfTheClickIsStillPlayedDrawnAndShown) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "no test display";
    const sf::Image backdrop = committedPicture("Mauerball/Grafik/Hintergrund.png");
    ASSERT_EQ(backdrop.getSize(), sf::Vector2u(1024, 768));

    // No level file: the game is through at once, and nothing moves but the paddles.
    LevelFolder folder;
    StopSignal::install();
    StopSignal::forget();
    sf::RenderWindow window;
    Mauerball::openWindow(window);
    Mauerball game;
    const Window id = window.getSystemHandle();
    for (int i = 0; i < 250 && !viewable(display, id); ++i)
        std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(viewable(display, id)) << "the window did not show";
    // Until the first frame the window shows the bare backdrop, buttons and all not yet drawn.
    const sf::Color below = backdrop.getPixel(InQuitFrame.x, InQuitFrame.y);
    const std::optional<sf::Color> before = pixelOf(display, id, InQuitFrame);
    ASSERT_TRUE(before.has_value());
    EXPECT_LE(colourDistance(*before, below), 12) << "something was drawn before the first frame";

    // The click waits in the window's queue, so the first frame handles it.
    game.game().score = 42;
    const std::string click = "xdotool mousemove --window " + std::to_string(id) + " " +
                              std::to_string(QuitMiddle.x) + " " + std::to_string(QuitMiddle.y) + " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0) << click;
    std::this_thread::sleep_for(300ms);

    // Should the click be lost, a stop request ends the loop instead of the test hanging.
    std::atomic<bool> ended{false};
    std::atomic<bool> stopped{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 500 && !ended; ++i)
            std::this_thread::sleep_for(20ms);
        if (!ended) {
            stopped = true;
            std::raise(SIGTERM);
        }
    });
    game.run(window);
    ended = true;
    watchdog.join();
    StopSignal::forget();
    ASSERT_FALSE(stopped) << "the click on \"Beenden\" did not end the game";

    // The frame's rules ran: its texts are set.
    EXPECT_EQ(game.scoreText().getString().toAnsiString(), "Punkte: 42");
    // Its picture was drawn and shown: the button's fill over the backdrop.
    std::this_thread::sleep_for(200ms);
    const std::optional<sf::Color> after = pixelOf(display, id, InQuitFrame);
    ASSERT_TRUE(after.has_value());
    EXPECT_LE(colourDistance(*after, blendOver(FillColour, below)), 12)
        << "the frame of the click was not shown: " << int(after->r) << ", " << int(after->g) << ", "
        << int(after->b);
    window.close();
    XCloseDisplay(display);
}

} // namespace

} // namespace mauerball
