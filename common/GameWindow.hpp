#pragma once

#include "FramePacer.hpp"
#include "FullscreenSwitch.hpp"
#include "WindowCopy.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>

#include <functional>

namespace kit {

// What every game's window does alike, so that each game's loop is left with its own steps:
// F11 between the window and the full screen with the scene letterboxed, a resize fitted,
// pointer positions given in the scene's pixels, the focus followed, a stop signal (StopSignal)
// turned into the close box's event, and a frame shown with its pacing watched where the loop
// relies on vertical synchronisation. The game's opener makes every new window (FullscreenSwitch);
// the window itself is the game's, handed in once it is open. The window's copy of a picture
// (WindowCopy) is kept here, for each window the opener makes.
class GameWindow {
public:
    using Opener = FullscreenSwitch::Opener;

    GameWindow(sf::VideoMode windowMode, sf::Uint32 windowStyle, Opener opener);

    // Opens the window through the opener, centred on the screen, and plays in it.
    void open(sf::RenderWindow& window);
    // Plays in a window the game opened itself.
    void attach(sf::RenderWindow& window);
    sf::RenderWindow& window() { return *m_window; }
    bool attached() const { return m_window != nullptr; }

    // The next event the game has to handle itself, its pointer position in the scene's
    // pixels. F11 and a resize are done here and not passed on. Once a stop signal has come,
    // the game gets one close event and no more events: a flood of them (a held F11) cannot
    // keep the signal waiting, since it is looked for before every event.
    bool pollEvent(sf::Event& event);
    // One window event taken elsewhere: F11 and a resize done here (false), any other left
    // for the game (true), then with its pointer position in the scene's pixels.
    bool handle(sf::Event& event);

    // What F11 does; by default it switches the screen. A game that shows the switch (a box)
    // lets the key go through that instead.
    void onSwitchKey(std::function<void()> action) { m_switchKey = std::move(action); }
    // From the window to full screen, or back; the new window is fitted and its pacing
    // watched afresh.
    void toggleFullscreen();
    bool fullscreen() const { return m_screen.fullscreen(); }

    // A window pixel, or the pointer now, as a pixel of the scene, bars and all.
    sf::Vector2i toScene(sf::Vector2i pixel) const { return m_screen.toScene(*m_window, pixel); }
    sf::Vector2i mouse() const;
    // Whether the window holds the keyboard focus, as the events last said.
    bool focused() const { return m_focused; }

    // Where the scene leaves bars beside it (a full screen of another shape), the window is
    // cleared to this colour; a scene without bars covers every pixel itself, and a software
    // renderer pays for every pixel cleared.
    void clearBars(sf::Color colour = sf::Color::Black);
    // A loop that is paced by the display's refresh has every frame watched (FramePacer),
    // and falls back to a fixed limit where the display turns out not to pace it.
    void watchVerticalSync(bool watch);
    // Shows the frame; true in the frame in which the watched loop was found spinning (the
    // window has its fallback limit from then on).
    bool display();

    const FullscreenSwitch& fullscreenSwitch() const { return m_screen; }
    // Lays whole-scene pictures into the window the fast way where the renderer allows it.
    WindowCopy& windowCopy() { return m_copy; }
    const WindowCopy& windowCopy() const { return m_copy; }

private:
    WindowCopy m_copy;
    FullscreenSwitch m_screen;
    sf::RenderWindow* m_window = nullptr;
    std::function<void()> m_switchKey;
    FramePacer m_pacer;
    sf::Clock m_sinceFrame;
    bool m_watchVerticalSync = false;
    bool m_focused = true;
    bool m_stopPassedOn = false; // the close event for the stop signal has been handed out
};

} // namespace kit
