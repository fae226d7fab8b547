// The game (STARTED_GAME, its window titled STARTED_TITLE, WINDOW_WIDTH x WINDOW_HEIGHT) on
// players' desktops instead of the suite's display: a wide screen with openbox, a small one
// with icewm's task bar, a small one with no window manager at all. Its window stands centred
// on the area the window manager leaves to windows, or at its top where it is taller; F11
// and back bring it to the place it had before F11, also where the player had moved it. And
// when the desktop's display goes away under it, the game ends as at a logout.
#include "FullScreenCheck.hpp"
#include "GameProcess.hpp"
#include "VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto FirstWindow = 30000ms;
constexpr auto Settle = 5000ms; // a window manager's answer to a move

const std::string Program = STARTED_GAME; // its tests are PLACE_SUITE
const std::string WindowTitle = STARTED_TITLE;
const sf::Vector2i WindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);

std::string describe(const sf::IntRect& r) {
    std::ostringstream out;
    out << r.width << " x " << r.height << " at " << r.left << ", " << r.top;
    return out.str();
}

// Where the frame belongs on a work area, along one side: centred, halves rounded either way;
// at the area's start when it is longer than the area.
bool centredAlong(int start, int length, int areaStart, int areaLength) {
    if (length > areaLength)
        return start == areaStart;
    const int twice = 2 * (start - areaStart) + length;
    return twice >= areaLength - 1 && twice <= areaLength + 1;
}

struct Desktop {
    unsigned width;
    unsigned height;
    const char* windowManager; // empty for none
    // icewm keeps the inside of a window taller than the work area on the screen and lets its
    // title bar hang above the top; what the game asks for there is its frame at the top.
    bool tallWindowsInsideAtTop;
};

void PrintTo(const Desktop& d, std::ostream* out) {
    *out << d.width << " x " << d.height << " with "
         << (*d.windowManager ? d.windowManager : "no window manager");
}

std::string whatIsWrongWithPlace(const VirtualDisplay& screen, const Desktop& desktop,
                                 const VirtualDisplay::Place& place) {
    const sf::IntRect area = screen.workArea();
    const sf::IntRect& frame = place.frame;
    std::string wrong;
    if (!centredAlong(frame.left, frame.width, area.left, area.width))
        wrong += "not centred across; ";
    const bool tall = frame.height > area.height;
    if (tall && desktop.tallWindowsInsideAtTop) {
        if (place.window.top != area.top)
            wrong += "its inside is not at the top; ";
    } else if (!centredAlong(frame.top, frame.height, area.top, area.height)) {
        wrong += tall ? "its frame is not at the top; " : "not centred up and down; ";
    }
    if (wrong.empty())
        return wrong;
    return wrong + "the frame is " + describe(frame) + ", the window " + describe(place.window) +
           ", the work area " + describe(area);
}

class PLACE_SUITE : public ::testing::TestWithParam<Desktop> {};

TEST_P(PLACE_SUITE, TheWindowStandsCentredOnTheWorkAreaAndComesBackFromF11WhereItWas) {
    const Desktop desktop = GetParam();
    VirtualDisplay screen(desktop.width, desktop.height, desktop.windowManager);
    GameProcess game(Program);
    game.start();
    const unsigned long first = game.waitForWindow(WindowTitle, FirstWindow);
    std::string wrong;
    const bool placed = GameProcess::waitUntil(
        [&] { return (wrong = whatIsWrongWithPlace(screen, desktop, screen.placeOf(first))).empty(); },
        Settle);
    ASSERT_TRUE(placed) << "on a " << desktop.width << " x " << desktop.height << " screen with "
                        << (*desktop.windowManager ? desktop.windowManager : "no window manager")
                        << ", the new window: " << wrong << "\n"
                        << game.evidence();
    const sf::Vector2u size(static_cast<unsigned>(WindowSize.x), static_cast<unsigned>(WindowSize.y));
    const sf::Vector2u full(desktop.width, desktop.height);

    // F11 and back: the window where it stood; then the same after the player moved it.
    auto thereAndBackTo = [&](const sf::IntRect& frameBefore, const char* when) {
        std::string switched = FullScreenCheck::switchWithF11(game, WindowTitle, full);
        ASSERT_TRUE(switched.empty()) << when << ": " << switched << "\n" << game.evidence();
        switched = FullScreenCheck::switchWithF11(game, WindowTitle, size);
        ASSERT_TRUE(switched.empty()) << when << ", back: " << switched << "\n" << game.evidence();
        sf::IntRect after;
        const bool back = GameProcess::waitUntil(
            [&] { return (after = screen.placeOf(game.window()).frame) == frameBefore; }, Settle);
        EXPECT_TRUE(back) << when << ": before F11 the frame was " << describe(frameBefore)
                          << ", after F11 and back it is " << describe(after) << "\n"
                          << game.evidence();
    };
    thereAndBackTo(screen.placeOf(game.window()).frame, "as the game placed it");
    if (HasFatalFailure())
        return;

    // Moved as a player moves it: the frame's corner a little way off the centre.
    const sf::IntRect area = screen.workArea();
    const sf::IntRect centred = screen.placeOf(game.window()).frame;
    const sf::Vector2i target(area.left + 7, std::min(centred.top + 13, area.top + area.height - 40));
    game.moveWindow(target.x, target.y);
    sf::IntRect moved;
    ASSERT_TRUE(GameProcess::waitUntil(
        [&] { return (moved = screen.placeOf(game.window()).frame) != centred; }, Settle))
        << "the window did not move from " << describe(centred) << "\n"
        << game.evidence();
    // The window manager's answer to a move may come in steps: once it has stayed put.
    sf::IntRect settled = moved;
    GameProcess::waitUntil(
        [&] {
            const sf::IntRect now = screen.placeOf(game.window()).frame;
            const bool same = now == settled;
            settled = now;
            return same;
        },
        Settle, 300ms);
    thereAndBackTo(settled, "moved by the player");
}

const Desktop Desktops[] = {
    {1920, 1080, "openbox", false},
    {1366, 768, "icewm", true},
    {1366, 768, "", false},
};

std::string nameOf(const ::testing::TestParamInfo<Desktop>& info) {
    const Desktop& d = info.param;
    return std::to_string(d.width) + "x" + std::to_string(d.height) +
           (*d.windowManager ? std::string("_") + d.windowManager : std::string("_ohneFensterverwaltung"));
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, PLACE_SUITE, ::testing::ValuesIn(Desktops), nameOf);

// A logout that ends the desktop's X server: the game ends as at a logout's signal, with exit
// status 0 and one line saying why.
TEST(GONE_SUITE, WhenTheDisplayGoesAwayTheGameEndsWithStatusZeroAndSaysWhy) {
    std::optional<VirtualDisplay> screen(std::in_place, 800u, 600u);
    const std::string name = screen->name();
    GameProcess game(Program);
    game.start();
    game.waitForWindow(WindowTitle, FirstWindow);
    // A few frames on the screen first, so the game is in its loop.
    std::this_thread::sleep_for(500ms);
    game.letGoOfDisplay();
    screen->end();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(10s);
    ASSERT_TRUE(status) << "still running with its display gone\n" << game.log();
    EXPECT_TRUE(status->success()) << status->describe() << "\n" << game.log();
    EXPECT_NE(game.log().find(Program + ": the display \"" + name + "\" has gone away"), std::string::npos)
        << game.log();
}

} // namespace
