#pragma once

#include "Ball.hpp"
#include "BallPicture.hpp"
#include "Button.hpp"
#include "FramePacer.hpp"
#include "GameWindow.hpp"
#include "PausableClock.hpp"
#include "PauseVeil.hpp"
#include "Powerup.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <vector>

namespace prallduell {

// The paddle keys a frame finds held.
struct PaddleKeys {
    bool up = false;   // right paddle up (cursor up)
    bool down = false; // right paddle down (cursor down)
    bool q = false;    // left paddle up
    bool a = false;    // left paddle down

    // Read from the keyboard.
    static PaddleKeys held();
};

// The duel: its window, the menu with the five variants, and the match with both paddles,
// the balls and the power-up. Input arrives through handleEvent(), the rules of a frame run
// in step(), and draw() paints it.
class Duell {
public:
    Duell();
    Duell(const Duell&) = delete;
    Duell& operator=(const Duell&) = delete;

    // Opens the window and plays until it is closed.
    void run();

    // A match of the variant (0..3), the hard game only with one ball. The scores are left
    // as they are: the menu has put them to 0 : 0.
    void startMatch(std::uint8_t variant, bool hardGame);
    // The menu, 0 : 0. The balls stay where they are until the next match.
    void backToMenu();

    void handleEvent(const sf::Event& event);
    // The paddle keys that steer: those held, while the window has the keyboard focus; none
    // while a player types in another window.
    PaddleKeys steering(const PaddleKeys& held) const;
    // The rules of one frame, with the paddle keys held in it.
    void step(const PaddleKeys& keys);
    // The frame; paused, the standing match under the veil, from the picture painted when the
    // pause began.
    void draw(sf::RenderTarget& target);

    bool inGame() const { return m_inGame; }
    // The match stands still: P or the Pause key, or the window losing the keyboard focus.
    bool paused() const { return m_paused; }
    bool closed() const { return m_closed; }
    bool leftFree() const { return m_leftFree; }
    bool rightFree() const { return m_rightFree; }
    // Somebody leads by more than 40: the balls stand still until the menu.
    bool decided() const;
    float paddleSpeed() const { return m_paddleSpeed; }
    std::vector<Ball>& balls() { return m_balls; }
    Powerup& powerup() { return m_powerup; }
    sf::Sprite& rightPaddle() { return m_rightPaddle; }
    sf::Sprite& leftPaddle() { return m_leftPaddle; }
    sf::FloatRect leftPaddleRect() const;
    sf::FloatRect rightPaddleRect() const;
    const sf::Text& leftScoreText() const { return m_leftScore; }
    const sf::Text& rightScoreText() const { return m_rightScore; }
    const sf::Text& ballCountText() const { return m_ballCount; }
    const sf::Text& rightJamText() const { return m_rightJam; }
    const sf::Text& leftJamText() const { return m_leftJam; }
    const sf::Text& leftWonText() const { return m_leftWon; }
    const sf::Text& rightWonText() const { return m_rightWon; }
    const kit::PauseVeil& pauseVeil() const { return m_pauseVeil; }
    // The menu's six buttons in their order on screen, then the match's "Menü (H)".
    std::vector<const kit::Button*> buttons() const;
    // The frames a second the window is held to: 20 in the menu; in a match none (the display
    // paces it) or the pacer's fallback.
    unsigned frameLimit() const { return m_frameLimit; }

private:
    void pressKey(sf::Keyboard::Key key);
    void releaseKey(sf::Keyboard::Key key);
    // Holds or lets go every clock the match reads, with the balls, paddles and power-up.
    void setPaused(bool paused);
    void showScores();
    void releaseButton(sf::Vector2i mouse);
    void releaseJams();
    void movePaddles(const PaddleKeys& keys);
    void playBalls();
    void collect(int result);
    // The window's pace for the menu or the match.
    void pace();
    // Every window of the duel, in its own size or on the full screen, is made here.
    void makeWindow(sf::RenderWindow& window, sf::VideoMode mode, sf::Uint32 style);
    void close();
    // The match without the veil.
    void drawMatch(sf::RenderTarget& target);

    sf::RenderWindow m_window;
    kit::GameWindow m_screen; // F11: the window or the full screen, the court letterboxed
    sf::Sprite m_background;
    sf::Sprite m_rightPaddle;
    sf::Sprite m_leftPaddle;
    kit::PausableClock m_frameClock; // since the balls last moved
    kit::Button m_quit;
    kit::Button m_easy;
    kit::Button m_hard;
    kit::Button m_severalBalls;
    kit::Button m_wobblingBall;
    kit::Button m_wobblingBalls;
    kit::Button m_menu;
    sf::Text m_leftScore;
    sf::Text m_rightScore;
    sf::Text m_ballCount;
    sf::Text m_rightJam;
    sf::Text m_leftJam;
    sf::Text m_leftWon;
    sf::Text m_rightWon;
    kit::PauseVeil m_pauseVeil; // darkens the standing scene
    std::vector<Ball> m_balls;
    BallPicture m_ballPicture{m_balls};
    Powerup m_powerup;
    float m_paddleSpeed = 5.f;
    kit::PausableClock m_rightJamClock;
    kit::PausableClock m_leftJamClock;
    kit::PausableClock m_effectClock;
    bool m_leftFree = true;
    bool m_rightFree = true;
    bool m_inGame = false;
    bool m_paused = false;
    // A pause key held down: the keyboard repeats its press, which must not flip the pause
    // on and off while the key stays down.
    bool m_pHeld = false;
    bool m_pauseKeyHeld = false;

    sf::Sound m_release;         // the sound of a paddle coming free
    bool m_powerupShown = false; // it was there when the frame began, so it is drawn
    bool m_wonShown = false;     // the match was decided when the frame began
    bool m_closed = false;
    bool m_focused = true;       // the window has the keyboard focus
    unsigned m_frameLimit = 0;   // as pace() set it
    bool m_verticalSync = false; // the driver waits for the display
    bool m_windowMade = false;   // and has said so while the first window was made
};

} // namespace prallduell
