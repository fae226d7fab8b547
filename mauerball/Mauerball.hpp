#pragma once

#include "Button.hpp"
#include "ButtonPicture.hpp"
#include "GameWindow.hpp"
#include "PauseVeil.hpp"
#include "Spiel.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>

#include <memory>

namespace mauerball {

// The digit the countdown shows after this many seconds of it: 5 down to 1, one second each;
// 0 once the five seconds are over and play begins.
int countdownDigit(float seconds);

// The brick game's window around one game (whose field brings the backdrop): the score and
// level texts, the countdown and the end text, and the three buttons. Input arrives through handleEvent(),
// the frame's rules and texts come from step(), and draw() paints it all.
class Mauerball {
public:
    static constexpr unsigned WindowWidth = 1024;
    static constexpr unsigned WindowHeight = 768;
    static constexpr unsigned FrameLimit = 60; // frames per second

    // Builds the first game (which reads the saved level), the texts and the
    // buttons.
    Mauerball();
    ~Mauerball();
    Mauerball(const Mauerball&) = delete;
    Mauerball& operator=(const Mauerball&) = delete;

    // The game's window: 1024 x 768, a close box only, at most 60 frames per second; it shows
    // the backdrop until the first frame.
    static void openWindow(sf::RenderWindow& window);
    // Every window of the game, in its own size or full screen, is made here.
    static void makeWindow(sf::RenderWindow& window, sf::VideoMode mode, sf::Uint32 style);

    // Plays until the window is closed, Escape is let go, "Beenden" is clicked or the
    // program is told to stop (SIGTERM, SIGINT, SIGHUP). F11 takes the window to full screen
    // and back.
    void run(sf::RenderWindow& window);

    // One window event, its pointer positions in the scene's pixels: the close box, Escape,
    // a released left click on a button, Pause or P, or the window losing the focus.
    void handleEvent(const sf::Event& event);
    // The rules of a frame dt seconds long with the mouse at this scene position, then the
    // texts for drawing. A focus lost among the frame's events and not regained pauses here,
    // and a countdown that has run its five seconds starts play. The second form takes the
    // countdown clock's reading in seconds.
    void step(float dt, sf::Vector2i mouse);
    void step(float dt, sf::Vector2i mouse, float countdownSeconds);
    // The frame's picture, every pixel of the target painted anew (no clearing needed); the
    // phase is left as step() set it. The second form takes the countdown clock's reading in
    // seconds. Paused, the standing scene
    // under the veil, from the picture painted when the pause began.
    void draw(sf::RenderTarget& target);
    void draw(sf::RenderTarget& target, float countdownSeconds);

    bool running() const { return m_running; }
    // Everything that moves stands still, the countdown's clock too, until the pause ends.
    bool paused() const { return m_paused; }
    void setPaused(bool paused);
    Spiel& game() { return *m_game; }
    const sf::Text& scoreText() const { return m_scoreText; }
    const sf::Text& levelText() const { return m_levelText; }
    const sf::Text& countdownText() const { return m_countdownText; }
    const sf::Text& completionText() const { return m_completionText; }
    const kit::PauseVeil& pauseVeil() const { return m_pauseVeil; }
    const kit::GameWindow& screen() const { return m_screen; }
    // True when the buttons are laid down from their painted pictures.
    bool buttonPicturesPainted() const {
        return m_resetPicture.painted() && m_restartPicture.painted() && m_quitPicture.painted();
    }

private:
    // Saves the level through the old game and starts a new one that reads it back.
    void replaceGame();
    // The scene without the veil.
    void drawScene(sf::RenderTarget& target, float countdownSeconds);

    std::unique_ptr<Spiel> m_game;
    sf::Text m_scoreText;
    sf::Text m_levelText;
    sf::Text m_completionText;
    sf::Text m_countdownText;
    kit::Button m_reset;
    kit::Button m_restart;
    kit::Button m_quit;
    // The buttons as the frame lays them down: each painted once, one draw apiece.
    kit::ButtonPicture m_resetPicture;
    kit::ButtonPicture m_restartPicture;
    kit::ButtonPicture m_quitPicture;
    kit::PauseVeil m_pauseVeil; // dims the standing scene
    kit::GameWindow m_screen;
    bool m_running = true;
    bool m_paused = false;
    bool m_focusLost = false; // since this frame's events began
};

} // namespace mauerball
