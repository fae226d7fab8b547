// The brick game's pause, driven with hand-made events.
#include "LevelFolder.hpp"
#include "Mauerball.hpp"
#include "Spielstand.hpp"
#include "TimeSource.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace mauerball {

namespace {

sf::Event event(sf::Event::EventType type, sf::Keyboard::Key code = sf::Keyboard::Unknown) {
    sf::Event e;
    e.type = type;
    e.key = sf::Event::KeyEvent{code, false, false, false, false};
    return e;
}

struct PauseCase {
    const char* what;
    std::vector<sf::Event> events; // handled in one frame, then the frame's step
    bool paused;
};

TEST(MauerballPause, TheKeysAndTheFocusThatPauseAndResume) {
    const sf::Event p = event(sf::Event::KeyPressed, sf::Keyboard::P);
    const sf::Event pauseKey = event(sf::Event::KeyPressed, sf::Keyboard::Pause);
    const PauseCase cases[] = {
        {"P pressed", {p}, true},
        {"P pressed twice", {p, p}, false},
        {"the Pause key", {pauseKey}, true},
        {"the Pause key, then P", {pauseKey, p}, false},
        {"P let go only", {event(sf::Event::KeyReleased, sf::Keyboard::P)}, false},
        {"another key", {event(sf::Event::KeyPressed, sf::Keyboard::Space)}, false},
        {"the focus lost", {event(sf::Event::LostFocus)}, true},
        {"the focus lost and back among one frame's events",
         {event(sf::Event::LostFocus), event(sf::Event::GainedFocus)},
         false},
        {"the focus back alone", {event(sf::Event::GainedFocus)}, false},
    };
    for (const PauseCase& c : cases) {
        LevelFolder folder;
        folder.writeLevel(0, levelText({{7, 7, 'P'}}));
        Mauerball game;
        for (const sf::Event& e : c.events)
            game.handleEvent(e);
        game.step(0.f, sf::Vector2i(512, 384));
        EXPECT_EQ(game.paused(), c.paused) << c.what;
        EXPECT_TRUE(game.running()) << c.what;
    }
}

TEST(MauerballPause, APausedFrameMovesNothingAndHoldsTheCountdownsClock) {
    LevelFolder folder;
    folder.writeLevel(0, levelText({{7, 7, 'P'}}));
    Mauerball game;
    phase = Playing;
    // The program's time moves only as the test moves it: a frame takes exactly 100 ms.
    kit::TimeSource::stop();
    game.handleEvent(event(sf::Event::KeyPressed, sf::Keyboard::P));
    const sf::Vector2f ball = game.game().ball.getPosition();
    const sf::Vector2f paddle = game.game().paddles[0].getPosition();
    const sf::Time countdown = countdownClock.getElapsedTime();
    kit::TimeSource::advance(sf::milliseconds(100));
    game.step(0.1f, sf::Vector2i(900, 700));
    EXPECT_EQ(game.game().ball.getPosition(), ball);
    EXPECT_EQ(game.game().paddles[0].getPosition(), paddle);
    EXPECT_EQ(countdownClock.getElapsedTime().asMicroseconds(), countdown.asMicroseconds());

    // Resumed, the next frame plays: 0.1 s at 250 pixels a second moves the ball 25 pixels.
    game.handleEvent(event(sf::Event::KeyPressed, sf::Keyboard::P));
    kit::TimeSource::advance(sf::milliseconds(100));
    game.step(0.1f, sf::Vector2i(900, 700));
    const sf::Vector2f moved = game.game().ball.getPosition() - ball;
    EXPECT_NEAR(moved.x * moved.x + moved.y * moved.y, 625.f, 1.f);
    EXPECT_EQ(countdownClock.getElapsedTime().asMicroseconds(),
              (countdown + sf::milliseconds(100)).asMicroseconds())
        << "on from where it stood, by the resumed frame's time";
    kit::TimeSource::run();
}

sf::Event releasedClick(int x, int y) {
    sf::Event e;
    e.type = sf::Event::MouseButtonReleased;
    e.mouseButton = sf::Event::MouseButtonEvent{sf::Mouse::Left, x, y};
    return e;
}

TEST(MauerballPause, APausedSceneIsPaintedUnderTheVeilOnceAndAgainForANewGameOrPause) {
    LevelFolder folder;
    folder.writeLevel(0, levelText({{7, 7, 'P'}}));
    Mauerball game;
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(Mauerball::WindowWidth, Mauerball::WindowHeight));
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            game.step(0.02f, sf::Vector2i(512, 384));
            game.draw(target, 1.f);
        }
    };
    frames(3);
    EXPECT_EQ(game.pauseVeil().paintings(), 0u) << "no veil in play";
    game.handleEvent(event(sf::Event::KeyPressed, sf::Keyboard::P));
    frames(5);
    EXPECT_EQ(game.pauseVeil().paintings(), 1u) << "five paused frames, one picture";
    // "Neu starten" while paused: a new game stands under the veil.
    game.handleEvent(releasedClick(500, 730));
    ASSERT_TRUE(game.paused());
    frames(3);
    EXPECT_EQ(game.pauseVeil().paintings(), 2u);
    // Resumed and paused again: the scene as it stands then.
    game.handleEvent(event(sf::Event::KeyPressed, sf::Keyboard::P));
    frames(2);
    game.handleEvent(event(sf::Event::KeyPressed, sf::Keyboard::P));
    frames(3);
    EXPECT_EQ(game.pauseVeil().paintings(), 3u);
}

TEST(MauerballPause, EscapeStillEndsAPausedGame) {
    LevelFolder folder;
    folder.writeLevel(0, levelText({{7, 7, 'P'}}));
    Mauerball game;
    game.handleEvent(event(sf::Event::KeyPressed, sf::Keyboard::Pause));
    game.handleEvent(event(sf::Event::KeyReleased, sf::Keyboard::Escape));
    EXPECT_FALSE(game.running());
}

} // namespace

} // namespace mauerball
