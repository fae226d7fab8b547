// The trainer in full screen, in the real window on the test display, with its clocks
// standing: the target does not wander, and each jump of the clocks ends one phase.
#include "FullScreenCheck.hpp"
#include "GameProcess.hpp"
#include "Losfolge.hpp"
#include "PointerShown.hpp"
#include "StandingClock.hpp"
#include "WindowIdentity.hpp"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace zeigerkunst {

using namespace std::chrono_literals;

namespace {

constexpr auto FirstWindow = 30000ms;
constexpr auto Reaction = 10000ms;

// The 800 x 600 scene on the 1280 x 1024 test display.
const sf::Vector2u FullScreen = FullScreenCheck::TestDisplay;
const float Scale = FullScreenCheck::Scale800x600;
const sf::Vector2i SceneCorner = FullScreenCheck::Corner800x600;

sf::Vector2i onFullScreen(sf::Vector2f scene) {
    return FullScreenCheck::scaled(scene, Scale, SceneCorner);
}

// Pixels of exactly this colour.
int pixelsOf(const sf::Image& shot, sf::Color colour) {
    int n = 0;
    for (unsigned y = 0; y < shot.getSize().y; ++y)
        for (unsigned x = 0; x < shot.getSize().x; ++x)
            n += shot.getPixel(x, y) == colour ? 1 : 0;
    return n;
}

TEST(ZeigerkunstVollbild, F11ShowsTheTargetLetterboxedAndAClickHitsItThere) {
    // The trainer's boxes come from the C library's sequence as seeded with 1: the target
    // first, then the mouse box, then the target after the first hit.
    std::srand(1);
    const DrawnBox first = nextDrawnBox();
    nextDrawnBox();
    const sf::Color third = nextDrawnBox().colour;

    GameProcess game("Zeigerkunst");
    StandingClock clock;
    game.start(clock.options());
    game.waitForWindow("Zeigerkunst", FirstWindow);
    EXPECT_EQ(WindowIdentity::wrong(game), "") << "the first window";
    ASSERT_TRUE(
        game.waitForScreen([&](const sf::Image& s) { return pixelsOf(s, first.colour) > 0; }, Reaction))
        << "no first target in the window\n"
        << game.evidence();
    const std::optional<sf::Image> inWindow = FullScreenCheck::settled(game);
    ASSERT_TRUE(inWindow.has_value()) << game.evidence();

    EXPECT_EQ(FullScreenCheck::thereAndBack(game, "Zeigerkunst", *inWindow, FullScreen, Scale, SceneCorner),
              "")
        << game.evidence();

    ASSERT_EQ(FullScreenCheck::switchWithF11(game, "Zeigerkunst", FullScreen), "") << game.evidence();
    // The target w x h at (x, y) covers 1.6 w x 1.6 h there.
    const int scaledArea = static_cast<int>(first.size.x * Scale) * static_cast<int>(first.size.y * Scale);
    std::optional<sf::Image> full = game.waitForScreen(
        [&](const sf::Image& s) { return pixelsOf(s, first.colour) >= scaledArea * 9 / 10; }, Reaction);
    ASSERT_TRUE(full.has_value()) << "the target is not scaled by 1.6\n" << game.evidence();

    // Where the target's middle would be without the view there is no target: a miss, the
    // target stays. At the scaled middle it is hit, and the next box comes.
    const sf::Vector2f middle = first.position + first.size * 0.5f;
    game.click(static_cast<int>(middle.x), static_cast<int>(middle.y));
    std::this_thread::sleep_for(500ms);
    EXPECT_GT(pixelsOf(game.screenshot(), first.colour), 0) << "the target went on an unscaled click\n"
                                                            << game.evidence();
    const sf::Vector2i there = onFullScreen(middle);
    game.click(there.x, there.y);
    EXPECT_TRUE(game.waitForScreen([&](const sf::Image& s) { return pixelsOf(s, third) > 0; }, Reaction))
        << "the click on the scaled target did not hit it\n"
        << game.evidence();

    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(Reaction);
    ASSERT_TRUE(status.has_value()) << "the close box did not end the full screen";
    EXPECT_TRUE(status->success()) << status->describe();
}

TEST(ZeigerkunstVollbild, OnTheEndScreenF11SwitchesAndAnyOtherKeyStillEnds) {
    GameProcess game("Zeigerkunst");
    StandingClock clock;
    game.start(clock.options());
    game.waitForWindow("Zeigerkunst", FirstWindow);
    // Three exercises of 30 s: the end screen, which writes the list.
    for (int exercise = 0; exercise < 3; ++exercise)
        clock.advance(31.0);
    ASSERT_TRUE(
        GameProcess::waitUntil([&] { return game.dataFileExists("Zeigerkunst/Highscore.txt"); }, Reaction))
        << "no end screen\n"
        << game.evidence();
    const std::optional<sf::Image> endScreen = FullScreenCheck::settled(game);
    ASSERT_TRUE(endScreen.has_value()) << game.evidence();

    EXPECT_EQ(FullScreenCheck::thereAndBack(game, "Zeigerkunst", *endScreen, FullScreen, Scale, SceneCorner),
              "")
        << game.evidence();
    EXPECT_TRUE(game.running()) << "F11 ended the end screen";

    game.pressKey("a");
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(Reaction);
    ASSERT_TRUE(status.has_value()) << "a key other than F11 did not end the end screen";
    EXPECT_TRUE(status->success()) << status->describe();
}

TEST(ZeigerkunstVollbild, InFullScreenTheMouseBoxStandsAtThePointerAndTheCursorStaysHidden) {
    GameProcess game("Zeigerkunst");
    StandingClock clock;
    game.start(clock.options());
    game.waitForWindow("Zeigerkunst", FirstWindow);
    clock.advance(31.0); // the second exercise: the mouse box stands in for the hidden cursor
    ASSERT_EQ(FullScreenCheck::switchWithF11(game, "Zeigerkunst", FullScreen), "") << game.evidence();
    // The pointer on scene point (400, 300): the mouse box's corner, scaled to (640, 512).
    // Without the view it would stand at scene (640, 512), below and right of the screen's
    // (1024 + 5, 851 + 5) there.
    // The mouse box is drawn over the target: its colour is what shows just inside that
    // corner, and neither just outside it nor where the box would stand without the view,
    // whether the target lies there or not.
    game.moveMouse(640, 512);
    const std::optional<sf::Image> shot = game.waitForScreen(
        [](const sf::Image& s) {
            const sf::Color box = s.getPixel(648, 520);
            return box != sf::Color::Black && s.getPixel(636, 508) != box && s.getPixel(1029, 856) != box;
        },
        Reaction);
    EXPECT_TRUE(shot.has_value()) << "the mouse box is not at the pointer's scene point\n" << game.evidence();
    bool hidden = GameProcess::waitUntil([] { return pointerShown() == std::optional<bool>(false); }, 2000ms);
    EXPECT_TRUE(hidden) << "the cursor shows in the full screen's second exercise";
    game.closeWindow();
    EXPECT_TRUE(game.waitForExit(Reaction).has_value());
}

} // namespace

} // namespace zeigerkunst
