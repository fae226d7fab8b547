// The card game in full screen, in the real window on the test display.
#include "ColourComparison.hpp"
#include "FullScreenCheck.hpp"
#include "GameProcess.hpp"
#include "StandingClock.hpp"
#include "WindowIdentity.hpp"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace kartenwirt {

using namespace std::chrono_literals;

namespace {

constexpr auto FirstWindow = 30000ms;
constexpr auto Reaction = 10000ms;

// The 800 x 600 scene on the 1280 x 1024 test display.
const sf::Vector2u FullScreen = FullScreenCheck::TestDisplay;
const float Scale = FullScreenCheck::Scale800x600;
const sf::Vector2i SceneCorner = FullScreenCheck::Corner800x600;

sf::Vector2i onFullScreen(sf::Vector2i scene) {
    return FullScreenCheck::scaled(sf::Vector2f(scene), Scale, SceneCorner);
}

// The frame of "Hoher Einsatz", (300, 270) 215 x 60, is drawn 8 pixels wide outside it in
// (255, 255, 255, 80): its left stroke, scene columns 292..299, rows 270..329, seen in full
// screen against the background picture there. The stake buttons stand only while the stake
// is chosen.
int framePixelsShownAt(const sf::Image& shot, const sf::Image& background, float scale, sf::Vector2i corner) {
    int shown = 0;
    for (int sy = 275; sy < 325; sy += 5)
        for (int sx = 293; sx < 299; ++sx) {
            const sf::Vector2i at =
                FullScreenCheck::scaled(sf::Vector2f(sf::Vector2i(sx, sy)), scale, corner);
            const sf::Color under = background.getPixel(static_cast<unsigned>(sx), static_cast<unsigned>(sy));
            const sf::Color framed = blendOver(sf::Color(255, 255, 255, 80), under);
            const sf::Color seen = shot.getPixel(static_cast<unsigned>(at.x), static_cast<unsigned>(at.y));
            shown += colourDistance(seen, framed) < colourDistance(seen, under) ? 1 : 0;
        }
    return shown;
}
int framePixelsShown(const sf::Image& full, const sf::Image& background) {
    return framePixelsShownAt(full, background, Scale, SceneCorner);
}

// Scene pixels of the pile's resting card, (13, 280 - 101 * 0.7) and 0.7 x (122 x 202) large,
// that differ from the background picture, of those sampled inside it. A card is nowhere
// black, as a window before its first frame is.
int pileShown(const sf::Image& inWindow, const sf::Image& background) {
    int shown = 0;
    for (unsigned y = 220; y < 340; y += 4)
        for (unsigned x = 20; x < 90; x += 4) {
            const sf::Color seen = inWindow.getPixel(x, y);
            shown += colourDistance(seen, background.getPixel(x, y)) > 60 &&
                             colourDistance(seen, sf::Color::Black) > 60
                         ? 1
                         : 0;
        }
    return shown;
}

TEST(KartenwirtVollbild, F11ShowsThePubLetterboxedTakesClicksThroughItAndComesBack) {
    // The clocks stand: the stake choice stays on the screen, the log does not trim, no pub
    // event comes.
    const sf::Image background = committedPicture("Kartenwirt/Grafik/Hintergrund.png");
    ASSERT_EQ(background.getSize(), sf::Vector2u(800, 600));
    GameProcess game("Kartenwirt");
    StandingClock clock;
    game.start(clock.options());
    game.waitForWindow("Kartenwirt", FirstWindow);
    EXPECT_EQ(WindowIdentity::wrong(game), "") << "the first window";
    clock.advance(4.0); // past the greeting's three seconds: the stake buttons
    // The stake buttons, drawn in the window's own size.
    ASSERT_TRUE(game.waitForScreen(
        [&](const sf::Image& s) {
            return framePixelsShownAt(s, background, 1.f, {0, 0}) > 50;
        },
        Reaction))
        << "no stake buttons\n"
        << game.evidence();
    const std::optional<sf::Image> inWindow = FullScreenCheck::settled(game);
    ASSERT_TRUE(inWindow.has_value()) << game.evidence();
    ASSERT_EQ(inWindow->getSize(), sf::Vector2u(800, 600));

    EXPECT_EQ(FullScreenCheck::thereAndBack(game, "Kartenwirt", *inWindow, FullScreen, Scale, SceneCorner),
              "")
        << game.evidence();

    ASSERT_EQ(FullScreenCheck::switchWithF11(game, "Kartenwirt", FullScreen), "") << game.evidence();
    std::optional<sf::Image> full = game.waitForScreen(
        [&](const sf::Image& s) { return framePixelsShown(s, background) > 50; }, Reaction);
    ASSERT_TRUE(full.has_value()) << "no frame of \"Hoher Einsatz\" at its scaled place\n" << game.evidence();
    // Just above the button (scene row 268) nothing is hit; in its middle (407, 300) it is.
    const sf::Vector2i above = onFullScreen({407, 268});
    game.click(above.x, above.y);
    std::this_thread::sleep_for(500ms);
    EXPECT_GT(framePixelsShown(game.screenshot(), background), 50) << "a click above the button staked\n"
                                                                   << game.evidence();
    const sf::Vector2i middle = onFullScreen({407, 300});
    EXPECT_EQ(middle, sf::Vector2i(651, 512));
    game.click(middle.x, middle.y);
    EXPECT_TRUE(game.waitForScreen([&](const sf::Image& s) { return framePixelsShown(s, background) == 0; },
                                   Reaction))
        << "the click on the scaled \"Hoher Einsatz\" did not stake\n"
        << game.evidence();

    // The table, painted once per change, in full screen and again in the window made anew.
    full = FullScreenCheck::settled(game);
    ASSERT_TRUE(full.has_value()) << game.evidence();
    ASSERT_EQ(FullScreenCheck::switchWithF11(game, "Kartenwirt", sf::Vector2u(800, 600)), "")
        << game.evidence();
    const std::optional<sf::Image> table = FullScreenCheck::settled(game);
    ASSERT_TRUE(table.has_value()) << game.evidence();
    EXPECT_GT(pileShown(*table, background), 400) << "no pile on the table in the window\n"
                                                  << game.evidence();
    EXPECT_EQ(FullScreenCheck::letterboxed(*table, *full, Scale, SceneCorner), "")
        << "the table in the window is not the one in full screen\n"
        << game.evidence();

    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(Reaction);
    ASSERT_TRUE(status.has_value()) << "the close box did not end the full screen";
    EXPECT_TRUE(status->success()) << status->describe();
}

} // namespace

} // namespace kartenwirt
