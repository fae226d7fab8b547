#pragma once

#include "Button.hpp"
#include "CheckBox.hpp"
#include "GameWindow.hpp"
#include "PauseVeil.hpp"
#include "Player.hpp"
#include "WabenfallBattle.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Event.hpp>

#include <memory>

namespace wabenfall {

// The battle program: the window (opened by the "Vollbild" box), the bar of boxes and
// buttons, the current battle, the music, and the frame loop that ties them together.
class Wabenfall {
public:
    static constexpr const char* Title = "Wabenfall-Battle 1.0 - Winterfest-Edition";
    static constexpr unsigned FrameRate = 60;

    // Builds the playlist, the bar (which opens the window and starts the music) and the first
    // battle. The weckers give the threads their clocks and sleeps; real ones when none.
    explicit Wabenfall(std::shared_ptr<Wecker> tickWecker = nullptr,
                       std::shared_ptr<Wecker> musicWecker = nullptr);
    ~Wabenfall();

    Wabenfall(const Wabenfall&) = delete;
    Wabenfall& operator=(const Wabenfall&) = delete;

    // Frames until the window is closed, Escape is pressed, "Beenden" is clicked or a stop
    // signal has come (StopSignal); then the battle's thread and the music have ended.
    void run();

    // One frame: every pending event, the battle service, the drawing.
    void frame();
    // One window event as it comes: F11 and a resize are the window's (GameWindow), the rest
    // the game's.
    void handleEvent(const sf::Event& event);
    // The per-frame service: a pause when the window lost the keyboard focus among the frame's
    // events and did not get it back, then a requested restart, or the steering keys held
    // while the window has the keyboard focus.
    void service();
    // The scene: what never or seldom changes as one picture, painted anew after a box was
    // switched, then the stones, the previews and "Verloren".
    void paintBackdrop();
    // The frame; paused, the standing board under the veil, from the picture painted when the
    // pause began (and again after every tick or switched box that changed what it shows).
    void draw(sf::RenderTarget& target);

    // Stops the battle and the music; the loop takes no more events.
    void quit();
    bool ended() const { return m_ended; }

    sf::RenderWindow& window() { return m_window; }
    WabenfallBattle* battle() { return m_battle.get(); }
    Player& music() { return m_music; }
    kit::CheckBox& fullscreenBox() { return *m_fullscreenBox; }
    // Whether the window is the full screen (the "Vollbild" box shows it).
    bool inFullscreen() const { return m_screen.fullscreen(); }
    kit::CheckBox& musicBox() { return *m_musicBox; }
    kit::CheckBox& pausedBox() { return *m_pausedBox; }
    kit::CheckBox& formationsBox() { return *m_formationsBox; }
    kit::Button& quitButton() { return *m_quit; }
    kit::Button& newGameButton() { return *m_newGame; }
    const kit::PauseVeil& veil() const { return m_veil; }

private:
    void makeWindow(sf::RenderWindow& made, sf::VideoMode mode, sf::Uint32 style);
    void switchFullscreen(bool on);
    void newGame();
    // One event the window left for the game, its pointer position in the scene's pixels.
    void handleSceneEvent(const sf::Event& event);
    void click(sf::Vector2i p);
    // The scene without the veil.
    void drawScene(sf::RenderTarget& target) const;

    std::shared_ptr<Wecker> m_tickAlarm;
    Player m_music;
    sf::RenderWindow m_window;
    kit::GameWindow m_screen; // between the 800 x 600 window and the full screen, F11 or the box
    sf::Sprite m_background;
    sf::RenderTexture m_backdrop; // the night, the board's picture and the bar
    bool m_backdropMade = false;
    bool m_backdropStale = true; // a box was switched since the bar was last painted
    sf::Sprite m_backdropSprite;
    std::unique_ptr<kit::CheckBox> m_fullscreenBox;
    std::unique_ptr<kit::CheckBox> m_musicBox;
    std::unique_ptr<kit::Button> m_quit;
    std::unique_ptr<kit::Button> m_newGame;
    std::unique_ptr<kit::CheckBox> m_pausedBox;
    std::unique_ptr<kit::CheckBox> m_formationsBox;
    std::unique_ptr<WabenfallBattle> m_battle;
    // "Pause" over the standing board, its picture painted as it is first drawn.
    kit::PauseVeil m_veil;
    unsigned m_veilTicks = 0; // the board's ticks when the veiled picture was painted
    bool m_focusLost = false; // since this frame's events began
    bool m_ended = false;
    bool m_firstFrameShown = false;
};

} // namespace wabenfall
