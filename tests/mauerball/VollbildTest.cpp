// The brick game in full screen and paused, in the real window on the test display.
#include "ColourComparison.hpp"
#include "FullScreenCheck.hpp"
#include "GameProcess.hpp"
#include "LevelFolder.hpp"
#include "MauerballProcess.hpp"
#include "StandingClock.hpp"
#include "WindowIdentity.hpp"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace mauerball {

using namespace std::chrono_literals;

namespace {

constexpr auto FirstWindow = 30000ms;

const char* const StatusFile = "Mauerball/Level/Status";

// The test display is 1280 x 1024: the 1024 x 768 scene scaled by min(1280 / 1024, 1024 / 768)
// = 1.25 to 1280 x 960, with 32 black rows above and below.
const sf::Vector2u FullScreen(1280, 1024);
const float Scale = 1.25f;
const sf::Vector2i SceneCorner(0, 32);

sf::Vector2i onFullScreen(sf::Vector2i scene) {
    return FullScreenCheck::scaled(sf::Vector2f(scene), Scale, SceneCorner);
}

// The window's middle, where the countdown's digits and the "Pause" stand.
bool pauseWhite(sf::Color c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
// Pixels in a square around a scene point that show something other than the bare backdrop.
int drawnAround(const sf::Image& shot, const sf::Image& backdrop, sf::Vector2i at, int half) {
    int n = 0;
    for (int y = at.y - half; y <= at.y + half; ++y)
        for (int x = at.x - half; x <= at.x + half; ++x)
            n += colourDistance(shot.getPixel(x, y), backdrop.getPixel(x, y)) > 60 ? 1 : 0;
    return n;
}

// Whether, in full screen, the top and the left paddle (100 x 14 at the edges) stand centred on
// the pointer's scene point (300, 200): drawn over scene x 255..345 and y 155..245 along their
// edges, and not beyond, where they would stand had the pointer not gone through the view.
std::string paddlesAtThePointer(const sf::Image& full, const sf::Image& backdrop) {
    auto drawn = [&](int sx, int sy) {
        const sf::Vector2i at = onFullScreen({sx, sy});
        return colourDistance(full.getPixel(static_cast<unsigned>(at.x), static_cast<unsigned>(at.y)),
                              backdrop.getPixel(static_cast<unsigned>(sx), static_cast<unsigned>(sy))) > 60;
    };
    int top = 0, beside = 0, left = 0, below = 0;
    for (int i = 0; i < 90; i += 3) {
        top += drawn(255 + i, 7);
        left += drawn(7, 155 + i);
        beside += drawn(360 + i, 7);
        below += drawn(7, 260 + i);
    }
    if (top > 25 && left > 25 && beside < 3 && below < 3)
        return "";
    return "of 30 points each: top paddle " + std::to_string(top) + " drawn, " + std::to_string(beside) +
           " beside it; left paddle " + std::to_string(left) + " drawn, " + std::to_string(below) +
           " below it";
}

class MauerballVollbild : public MauerballProcess {};

TEST_F(MauerballVollbild, F11ShowsTheSceneLetterboxedTakesClicksThroughItAndComesBack) {
    // Level 5 has no file: the game is through, nothing moves but the paddles; level 0 has one.
    game.writeDataFile(StatusFile, "5");
    game.writeDataFile("Mauerball/Level/0.mb", levelText({{14, 0, 'P'}}));
    game.start();
    game.waitForWindow("Mauerball", FirstWindow);
    EXPECT_EQ(WindowIdentity::wrong(game), "") << "the first window";
    // The pointer on the same scene point in both modes, so the paddles stand alike.
    const sf::Vector2i pointer(300, 200);
    game.moveMouse(pointer.x, pointer.y);
    // The first frame has come once "Spiel durchgespielt!" shows; then the paddles arrive.
    ASSERT_TRUE(game.waitForScreen([](const sf::Image& s) { return countIn(s, completionYellow) > 200; },
                                   FirstWindow))
        << game.evidence();
    const std::optional<sf::Image> inWindow = FullScreenCheck::settled(game);
    ASSERT_TRUE(inWindow.has_value()) << game.evidence();
    ASSERT_EQ(inWindow->getSize(), sf::Vector2u(1024, 768));

    const std::string wrong = FullScreenCheck::thereAndBack(
        game, "Mauerball", *inWindow, FullScreen, Scale, SceneCorner, [&](bool fullScreen) {
            const sf::Vector2i at = fullScreen ? onFullScreen(pointer) : pointer;
            game.moveMouse(at.x, at.y);
        });
    EXPECT_EQ(wrong, "") << game.evidence();

    // Full screen again: the paddles follow the pointer through the view.
    ASSERT_EQ(FullScreenCheck::switchWithF11(game, "Mauerball", FullScreen), "") << game.evidence();
    const sf::Image backdrop = committedPicture("Mauerball/Grafik/Hintergrund.png");
    const sf::Vector2i pointerThere = onFullScreen(pointer);
    game.moveMouse(pointerThere.x, pointerThere.y);
    std::string paddles;
    EXPECT_TRUE(game.waitForScreen(
        [&](const sf::Image& s) { return (paddles = paddlesAtThePointer(s, backdrop)).empty(); }, Reaction))
        << paddles << "\n"
        << game.evidence();

    // "Zurücksetzen" at (10, 708), 250 x 50, is hit at its scaled place, and
    // not just above its scaled top edge (scene row 705).
    const sf::Vector2i aboveReset = onFullScreen({135, 705});
    game.click(aboveReset.x, aboveReset.y);
    const sf::Vector2i reset = onFullScreen({135, 733});
    EXPECT_EQ(reset, sf::Vector2i(169, 948));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(game.readDataFile(StatusFile), std::string("5")) << "a click above the button reset the game";
    game.click(reset.x, reset.y);
    EXPECT_TRUE(
        GameProcess::waitUntil([&] { return game.readDataFile(StatusFile) == std::string("0"); }, Reaction))
        << "the click on the scaled \"Zurücksetzen\" did not reset; the status file holds \""
        << game.readDataFile(StatusFile).value_or("<missing>") << "\"\n"
        << game.evidence();
    // Level 0 starts: its countdown shows in the scaled middle.
    EXPECT_TRUE(game.waitForScreen(
        [](const sf::Image& s) {
            int red = 0;
            for (unsigned y = 344; y < 682; y += 2)
                for (unsigned x = 375; x < 905; x += 2)
                    red += countdownRed(s.getPixel(x, y));
            return red > 300;
        },
        Reaction))
        << game.evidence();
    closeAndSeeItEndWell();
}

// Whether the "Pause" stands over the scene: white letters in the middle, the scene dimmed
// under them (the countdown's red no longer red enough to count).
bool pauseShows(const sf::Image& s) {
    return countIn(s, pauseWhite) > 200 && countIn(s, countdownRed) < 20;
}

TEST_F(MauerballVollbild, AHeldPauseStopsTheCountdownAndTheBallAndTheGameGoesOnFromThere) {
    // The clocks stand; each advance lets one frame see the time pass.
    game.writeDataFile("Mauerball/Level/0.mb", levelText({{14, 0, 'P'}}));
    const sf::Image backdrop = committedPicture("Mauerball/Grafik/Hintergrund.png");
    StandingClock clock;
    game.start(clock.options());
    game.waitForWindow("Mauerball", FirstWindow);
    game.moveMouse(512, 384);
    std::optional<sf::Image> shot =
        game.waitForScreen([](const sf::Image& s) { return countIn(s, countdownRed) > 200; }, Reaction);
    ASSERT_TRUE(shot.has_value()) << "no digit at the start\n" << game.evidence();
    const std::vector<bool> five = redPixels(*shot);

    // Paused at 5 s to go, a minute passes: the picture stands, the "5" under the veil.
    game.pressKey("p");
    std::optional<sf::Image> paused = game.waitForScreen(pauseShows, Reaction);
    ASSERT_TRUE(paused.has_value()) << "P showed no pause\n" << game.evidence();
    clock.advance(60.0);
    EXPECT_LT(FullScreenCheck::differingPixels(*paused, game.screenshot()), 20) << "the paused game moved\n"
                                                                                << game.evidence();
    // The Pause key goes on: still the "5", and a second later the "4".
    game.pressKey("Pause");
    shot = game.waitForScreen([](const sf::Image& s) { return countIn(s, countdownRed) > 200; }, Reaction);
    ASSERT_TRUE(shot.has_value()) << "the Pause key did not end the pause\n" << game.evidence();
    EXPECT_EQ(redPixels(*shot), five) << "the countdown ran on during the pause\n" << game.evidence();
    clock.advance(1.0);
    shot = game.waitForScreen(
        [&](const sf::Image& s) {
            return countIn(s, countdownRed) > 200 && anotherDigit(five, redPixels(s));
        },
        Reaction);
    EXPECT_TRUE(shot.has_value()) << "no \"4\" a second after the pause (it stood, or ended)\n"
                                  << game.evidence();

    // Play begins after the other four seconds, the ball leaving its start (75, 384) up and to
    // the left, at -135 degrees. The frame that ends the countdown may be the one that sees the
    // clocks jump, and the next then plays a quarter of a second (a frame's most): the ball
    // stands at its start or up to that far along its way (250 pixels a second).
    clock.advance(4.0);
    const sf::Vector2i start(75, 384);
    const auto ballOnItsWay = [&](const sf::Image& s) -> std::optional<sf::Vector2i> {
        for (int d = 0; d <= 50; ++d)
            if (drawnAround(s, backdrop, {start.x - d, start.y - d}, 6) > 100)
                return sf::Vector2i(start.x - d, start.y - d);
        return std::nullopt;
    };
    const std::optional<sf::Image> playing = game.waitForScreen(
        [&](const sf::Image& s) { return countIn(s, countdownRed) < 20 && ballOnItsWay(s).has_value(); },
        Reaction);
    ASSERT_TRUE(playing.has_value()) << "no ball on its way from its start once play began\n"
                                     << game.evidence();
    const sf::Vector2i where = *ballOnItsWay(*playing);

    // Paused for half a minute (the ball would have flown 7500 pixels): it stays where it was.
    game.pressKey("p");
    paused = game.waitForScreen(pauseShows, Reaction);
    ASSERT_TRUE(paused.has_value()) << game.evidence();
    clock.advance(30.0);
    EXPECT_LT(FullScreenCheck::differingPixels(*paused, game.screenshot()), 20) << "the paused ball moved\n"
                                                                                << game.evidence();
    game.pressKey("p");
    EXPECT_TRUE(game.waitForScreen(
        [&](const sf::Image& s) { return FullScreenCheck::differingPixels(*playing, s) < 20; }, Reaction))
        << "after the pause the game does not stand where it stood\n"
        << game.evidence();

    // And on from there: a second later (of which a frame plays at most a quarter) the ball has
    // left that place and is drawn higher up, to the left of it or, off the left edge, turned
    // back: where the picture of before showed none.
    clock.advance(1.0);
    const auto higherUp = [&](const sf::Image& s) {
        int n = 0;
        for (int y = std::max(0, where.y - 70); y < where.y - 8; ++y)
            for (int x = 0; x < where.x + 40; ++x)
                n += colourDistance(s.getPixel(x, y), playing->getPixel(x, y)) > 60 ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(game.waitForScreen(
        [&](const sf::Image& s) { return drawnAround(s, backdrop, where, 6) <= 10 && higherUp(s) > 80; },
        Reaction))
        << "the ball did not go on from where it stood, up and to the left\n"
        << game.evidence();
    closeAndSeeItEndWell();
}

// Gives the input focus to the display's root window, as a click into another program would.
void takeTheFocusAway() {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XSetInputFocus(display, DefaultRootWindow(display), RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
}

TEST_F(MauerballVollbild, LosingTheFocusPauses) {
    game.writeDataFile("Mauerball/Level/0.mb", levelText({{14, 0, 'P'}}));
    StandingClock clock;
    game.start(clock.options());
    game.waitForWindow("Mauerball", FirstWindow);
    game.moveMouse(512, 384);
    const std::optional<sf::Image> shot =
        game.waitForScreen([](const sf::Image& s) { return countIn(s, countdownRed) > 200; }, Reaction);
    ASSERT_TRUE(shot.has_value()) << game.evidence();
    const std::vector<bool> five = redPixels(*shot);
    takeTheFocusAway();
    const std::optional<sf::Image> paused = game.waitForScreen(pauseShows, Reaction);
    ASSERT_TRUE(paused.has_value()) << "the game went on without the focus\n" << game.evidence();
    clock.advance(10.0);
    EXPECT_LT(FullScreenCheck::differingPixels(*paused, game.screenshot()), 20) << game.evidence();
    // P (which brings the focus back with it) resumes at the "5".
    game.pressKey("p");
    const std::optional<sf::Image> again =
        game.waitForScreen([](const sf::Image& s) { return countIn(s, countdownRed) > 200; }, Reaction);
    ASSERT_TRUE(again.has_value()) << game.evidence();
    EXPECT_EQ(redPixels(*again), five) << game.evidence();
    closeAndSeeItEndWell();
}

} // namespace

} // namespace mauerball
