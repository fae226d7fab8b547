#include "Mauerball.hpp"
#include "FullDisk.hpp"
#include "LevelFolder.hpp"
#include "Resourcemanager.hpp"
#include "Spielstand.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace kit;

namespace mauerball {

namespace {

// The buttons as the game lays them out: (10, 708) 250 x 50, (400, 708) 244 x 50 and
// (814, 708) 200 x 50.
const sf::Vector2i ResetMiddle(135, 733);
const sf::Vector2i RestartMiddle(522, 733);
const sf::Vector2i QuitMiddle(914, 733);

sf::Event released(sf::Vector2i at, sf::Mouse::Button button = sf::Mouse::Left) {
    sf::Event event;
    event.type = sf::Event::MouseButtonReleased;
    event.mouseButton.button = button;
    event.mouseButton.x = at.x;
    event.mouseButton.y = at.y;
    return event;
}

sf::Event key(sf::Event::EventType type, sf::Keyboard::Key code) {
    sf::Event event;
    event.type = type;
    event.key = sf::Event::KeyEvent{code, false, false, false, false};
    return event;
}

class MauerballTest : public testing::Test {
protected:
    void SetUp() override {
        folder.writeLevel(0, levelText({{7, 7, 'P'}}));
        folder.writeLevel(1, levelText({{8, 8, 'P'}}));
        folder.writeLevel(3, levelText({{9, 9, 'P'}}));
        ASSERT_TRUE(canvas.create(1024, 768));
    }

    LevelFolder folder;
    sf::RenderTexture canvas;
};

TEST(Countdown, ShowsFiveToOneForASecondEach) {
    const struct {
        float seconds;
        int digit;
    } cases[] = {{0.f, 5}, {0.99f, 5},  {1.f, 4}, {2.5f, 3}, {3.f, 2},
                 {4.f, 1}, {4.999f, 1}, {5.f, 0}, {60.f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(countdownDigit(c.seconds), c.digit) << c.seconds;
}

TEST_F(MauerballTest, TheDigitsStandWhereTheFiveWasCentred) {
    Mauerball game;
    sf::Text five("5", resources().get<sf::Font>(FontPath), 30);
    five.setCharacterSize(200);
    const sf::FloatRect b = five.getLocalBounds();
    const sf::Vector2f placed(512.f - b.width * 0.5f, 384.f - b.height * 0.5f - b.top);
    for (float seconds : {0.5f, 1.5f, 4.5f}) {
        game.draw(canvas, seconds);
        EXPECT_EQ(game.countdownText().getPosition(), placed) << seconds;
    }
    EXPECT_EQ(game.countdownText().getString(), "1");
    EXPECT_EQ(game.countdownText().getCharacterSize(), 200u);
    EXPECT_EQ(game.countdownText().getFillColor(), sf::Color(220, 50, 60, 210));
}

TEST_F(MauerballTest, TheBallFirstMovesInTheFrameAfterTheCountdown) {
    Mauerball game;
    game.step(0.1f, sf::Vector2i(512, 384), 4.99f);
    EXPECT_EQ(phase, Countdown);
    // Drawing leaves the phase as it is, however long the countdown has run.
    game.draw(canvas, 5.f);
    EXPECT_EQ(phase, Countdown);
    game.step(0.1f, sf::Vector2i(512, 384), 4.99f);
    EXPECT_EQ(game.game().ball.getPosition(), sf::Vector2f(75.f, 384.f));
    // The frame that finds five seconds starts play and draws no digit; the ball still waits.
    game.step(0.1f, sf::Vector2i(512, 384), 5.f);
    EXPECT_EQ(phase, Playing);
    EXPECT_EQ(game.game().ball.getPosition(), sf::Vector2f(75.f, 384.f));
    game.step(0.1f, sf::Vector2i(512, 384));
    const float d = 25.f * std::sqrt(0.5f);
    EXPECT_NEAR(game.game().ball.getPosition().x, 75.f - d, 1e-3f);
    EXPECT_NEAR(game.game().ball.getPosition().y, 384.f - d, 1e-3f);
}

TEST_F(MauerballTest, ScoreAndLevelTexts) {
    folder.write("Status", "3");
    Mauerball game;
    game.game().score = -4;
    game.step(0.f, sf::Vector2i(0, 0));
    EXPECT_EQ(game.scoreText().getString(), "Punkte: -4");
    EXPECT_EQ(game.levelText().getString(), "Level: 3");
    EXPECT_EQ(game.scoreText().getPosition(), sf::Vector2f(5.f, 15.f));
    EXPECT_EQ(game.scoreText().getRotation(), 355.f);
    EXPECT_EQ(game.levelText().getRotation(), 5.f);
    EXPECT_EQ(game.scoreText().getStyle(), sf::Text::Bold);
    EXPECT_EQ(game.scoreText().getCharacterSize(), 35u);
    // Right-aligned, 5 pixels from the right edge, however wide the number.
    for (std::uint16_t level : {3, 12345}) {
        game.game().level = level;
        game.step(0.f, sf::Vector2i(0, 0));
        const float width = game.levelText().getLocalBounds().width;
        EXPECT_FLOAT_EQ(game.levelText().getPosition().x + width, 1019.f) << level;
        EXPECT_EQ(game.levelText().getPosition().y, 0.f);
    }
}

TEST_F(MauerballTest, TheButtons) {
    folder.write("Status", "3");
    Mauerball game;
    ASSERT_EQ(game.game().level, 3);
    game.game().score = 7;

    // "Neu starten": the same level from a score of 0, saved on the way.
    game.handleEvent(released(RestartMiddle));
    EXPECT_EQ(folder.read("Status"), "3");
    EXPECT_EQ(game.game().level, 3);
    EXPECT_EQ(game.game().score, 0);
    EXPECT_NE(game.game().field.cell(9, 9), nullptr);

    // A right button, a press, or a click outside every button does nothing.
    game.game().score = 2;
    sf::Event press = released(ResetMiddle);
    press.type = sf::Event::MouseButtonPressed;
    for (const sf::Event& e : {released(ResetMiddle, sf::Mouse::Right), press, released({300, 733})})
        game.handleEvent(e);
    EXPECT_EQ(game.game().score, 2);
    EXPECT_TRUE(game.running());

    // "Zurücksetzen": level 0, saved before the new game reads it.
    game.handleEvent(released(ResetMiddle));
    EXPECT_EQ(folder.read("Status"), "0");
    EXPECT_EQ(game.game().level, 0);
    EXPECT_EQ(game.game().score, 0);
    EXPECT_NE(game.game().field.cell(7, 7), nullptr);

    game.handleEvent(released(QuitMiddle));
    EXPECT_FALSE(game.running());
}

TEST_F(MauerballTest, EachButtonTakesClicksOverItsWholeFrameAndNotOnItsEdge) {
    // The frames as the game lays them out; the click test is strict, so the frame's first
    // and last pixel rows and columns do not count.
    enum Effect { Reset, Restart, Quit };
    struct MenuButton {
        sf::IntRect frame;
        Effect action;
        const char* name;
    } buttons[] = {
        {{10, 708, 250, 50}, Reset, "Zurücksetzen"},
        {{400, 708, 244, 50}, Restart, "Neu starten"},
        {{814, 708, 200, 50}, Quit, "Beenden"},
    };
    for (const MenuButton& k : buttons) {
        const int left = k.frame.left, top = k.frame.top;
        const int right = left + k.frame.width, bottom = top + k.frame.height;
        struct Click {
            sf::Vector2i at;
            bool hits;
        } clicks[] = {
            {{left + 1, top + 1}, true},     {{right - 1, top + 1}, true}, {{left + 1, bottom - 1}, true},
            {{right - 1, bottom - 1}, true}, {{left, top + 25}, false},    {{right, top + 25}, false},
            {{left + 20, top}, false},       {{left + 20, bottom}, false},
        };
        for (const Click& c : clicks) {
            folder.write("Status", "3");
            Mauerball game;
            ASSERT_EQ(game.game().level, 3);
            game.game().score = 5;
            game.handleEvent(released(c.at));
            const bool acted = k.action == Reset     ? game.game().level == 0 && folder.read("Status") == "0"
                               : k.action == Restart ? game.game().score == 0 && game.game().level == 3
                                                     : !game.running();
            EXPECT_EQ(acted, c.hits) << k.name << " at " << c.at.x << ", " << c.at.y;
            if (!c.hits) {
                EXPECT_TRUE(game.running() && game.game().score == 5 && game.game().level == 3)
                    << k.name << " at " << c.at.x << ", " << c.at.y << ": another button acted";
            }
        }
    }
}

TEST_F(MauerballTest, AStatusThatCannotBeWrittenBringsBackTheOldLevel) {
    folder.write("Status", "3");
    Mauerball game;
    {
        const FullDisk full;
        game.handleEvent(released(ResetMiddle));
    }
    EXPECT_EQ(game.game().level, 3);
    EXPECT_EQ(folder.read("Status"), "3");
}

TEST_F(MauerballTest, CompletedStaysCompletedUntilReset) {
    folder.write("Status", "2");
    Mauerball game;
    EXPECT_EQ(phase, Completed);
    // No level was ever loaded, and still the backdrop shows.
    canvas.clear(sf::Color::Red);
    game.draw(canvas);
    canvas.display();
    sf::Image backdrop;
    ASSERT_TRUE(backdrop.loadFromFile("../../Daten/Mauerball/Grafik/Hintergrund.png"));
    const sf::Color expected = backdrop.getPixel(300, 200);
    const sf::Color seen = canvas.getTexture().copyToImage().getPixel(300, 200);
    EXPECT_NEAR(seen.r, expected.r, 3);
    EXPECT_NEAR(seen.g, expected.g, 3);
    EXPECT_NEAR(seen.b, expected.b, 3);

    game.handleEvent(released(RestartMiddle));
    EXPECT_EQ(phase, Completed);
    EXPECT_EQ(folder.read("Status"), "2");
    game.handleEvent(released(ResetMiddle));
    EXPECT_EQ(phase, Countdown);
    EXPECT_EQ(folder.read("Status"), "0");
}

TEST_F(MauerballTest, TheWindowClosesByTheCloseBoxOrALetGoEscape) {
    struct Case {
        sf::Event event;
        bool running;
        const char* why;
    } cases[] = {
        {key(sf::Event::KeyReleased, sf::Keyboard::Escape), false, "Escape let go"},
        {key(sf::Event::KeyPressed, sf::Keyboard::Escape), true, "Escape held down"},
        {key(sf::Event::KeyReleased, sf::Keyboard::Space), true, "another key"},
        {[] {
             sf::Event e;
             e.type = sf::Event::Closed;
             return e;
         }(),
         false, "the close box"},
    };
    for (const Case& f : cases) {
        Mauerball game;
        game.handleEvent(f.event);
        EXPECT_EQ(game.running(), f.running) << f.why;
    }
}

} // namespace

} // namespace mauerball
