#include "Events.hpp"
#include "ExpectedButton.hpp"
#include "FrameDifference.hpp"
#include "LevelFolder.hpp"
#include "Mauerball.hpp"
#include "Resourcemanager.hpp"
#include "Spielstand.hpp"

#include <gtest/gtest.h>

using namespace kit;

namespace mauerball {

namespace {

// The window: 1024 x 768, antialiasing 4.
constexpr unsigned Width = 1024;
constexpr unsigned Height = 768;

const sf::Vector2i RestartMiddle(522, 733);

// The three buttons as the game's layout names them, drawn here part by part from the layout's
// numbers and the game's look of a button (frame, outline, label), not by the kit's Button,
// whose picture the game paints once.
struct Buttons {
    ExpectedButton reset{"Zurücksetzen", {10.f, 708.f}, {250.f, 50.f}};
    ExpectedButton restart{"Neu starten", {400.f, 708.f}, {244.f, 50.f}};
    ExpectedButton quit{"Beenden", {814.f, 708.f}, {200.f, 50.f}};
};

// The frame drawn the old way, from the game's own parts: the field, the ball, the paddles,
// the countdown digit or the end text, the score and the level, then the buttons.
void drawTheOldWay(sf::RenderTarget& target, Mauerball& game, const Buttons& buttons) {
    // The field from its pictures: the backdrop, each brick at its corner.
    target.draw(sf::Sprite(resources().get<sf::Texture>("Grafik/Hintergrund.png")));
    const char* const pictures[] = {"", "Grafik/Stein_F.png", "Grafik/Stein_P.png", "Grafik/Stein_N.png"};
    const Feld& field = game.game().field;
    for (int c = 0; c < Feld::Columns; ++c)
        for (int r = 0; r < Feld::Rows; ++r)
            if (const Stein* brick = field.cell(c, r)) {
                sf::Sprite picture(resources().get<sf::Texture>(pictures[brick->kind()]));
                picture.setPosition(167.f + 46.f * static_cast<float>(c),
                                    129.f + 34.f * static_cast<float>(r));
                target.draw(picture);
            }
    target.draw(game.game().ball);
    for (const Schläger& paddle : game.game().paddles)
        target.draw(paddle);
    if (phase == Countdown)
        target.draw(game.countdownText());
    else if (phase == Completed)
        target.draw(game.completionText());
    target.draw(game.scoreText());
    target.draw(game.levelText());
    buttons.reset.draw(target, ExpectedButton::Mauerball);
    buttons.restart.draw(target, ExpectedButton::Mauerball);
    buttons.quit.draw(target, ExpectedButton::Mauerball);
}

class MauerballBild : public testing::Test {
protected:
    void SetUp() override { folder.writeLevel(0, levelText({{7, 7, 'P'}, {0, 14, 'F'}, {14, 14, 'N'}})); }

    // The paddles steered to the pointer for a second of frames.
    // A second of frames with the mouse standing at one place, the countdown's clock at the
    // given reading.
    static void steer(Mauerball& game, sf::Vector2i mouse, float countdownSeconds) {
        for (int frame = 0; frame < 60; ++frame)
            game.step(1.f / 60.f, mouse, countdownSeconds);
    }

    // The frame as the game draws it against the one drawn the old way: alike to a level or
    // two of rounding in any channel.
    void expectAsOfOld(Mauerball& game, float countdownSeconds, const char* when) {
        const sf::Image now =
            photographFrame(Width, Height, [&](sf::RenderTarget& t) { game.draw(t, countdownSeconds); });
        const sf::Image old =
            photographFrame(Width, Height, [&](sf::RenderTarget& t) { drawTheOldWay(t, game, buttons); });
        const FrameDifference found = frameDifference(now, old, 0);
        EXPECT_TRUE(game.buttonPicturesPainted()) << when;
        EXPECT_LE(found.worst, 2) << when << ": " << found.differing << " pixels differ, first at "
                                  << found.where;
    }

    LevelFolder folder;
    Buttons buttons;
};

// The bottom paddle glides under a button and the left one down beside it; the buttons lie
// over both, translucent, as before. A level loaded anew ("Neu starten") and the end of the
// game leave the buttons' look alone.
TEST_F(MauerballBild, TheFrameLooksAsDrawnPartByPart) {
    Mauerball game;
    const struct {
        sf::Vector2i mouse;
        float countdown;
        const char* when;
    } frames[] = {
        {{522, 740}, 0.5f, "countdown, the bottom paddle under \"Neu starten\""},
        {{60, 760}, 3.5f, "countdown, paddles under \"Zurücksetzen\" and beside it"},
        {{1000, 760}, 6.f, "playing, the paddles at the right under \"Beenden\""},
    };
    for (const auto& f : frames) {
        steer(game, f.mouse, f.countdown);
        expectAsOfOld(game, f.countdown, f.when);
    }

    game.handleEvent(mouseReleased(RestartMiddle.x, RestartMiddle.y));
    steer(game, {300, 740}, 1.5f);
    expectAsOfOld(game, 1.5f, "after \"Neu starten\"");

    // The frame is painted whole: nothing of what the window showed before shows through.
    const sf::Image overRed = photographFrame(Width, Height, [&](sf::RenderTarget& t) {
        t.clear(sf::Color::Red);
        game.draw(t, 1.5f);
    });
    const sf::Image overBlack =
        photographFrame(Width, Height, [&](sf::RenderTarget& t) { game.draw(t, 1.5f); });
    EXPECT_EQ(frameDifference(overRed, overBlack, 0).differing, 0) << "a red window before the frame";

    game.game().level = 2; // no such level: saved, read back, and the game is through
    game.handleEvent(mouseReleased(RestartMiddle.x, RestartMiddle.y));
    ASSERT_EQ(phase, Completed);
    expectAsOfOld(game, 0.f, "the game through");
}

} // namespace

} // namespace mauerball
