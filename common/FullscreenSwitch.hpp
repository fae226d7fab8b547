#pragma once

#include "LetterboxView.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <functional>
#include <optional>

namespace kit {

// Takes a game's window between its own size and the desktop's full screen (F11), with the
// scene letterboxed in either. Every window is made by the game's opener, which creates it
// with the given mode and style and applies whatever the game sets on each new window (frame
// limit, cursor, icon); the switch then gives it the scene's view. Where the desktop refuses a
// full screen, the game stays in its window and nothing is said.
class FullscreenSwitch {
public:
    using Opener = std::function<void(sf::RenderWindow&, sf::VideoMode, sf::Uint32 style)>;

    FullscreenSwitch(sf::VideoMode windowMode, sf::Uint32 windowStyle, Opener opener);

    // The key that switches.
    static bool isSwitchKey(const sf::Event& event);

    // Opens the window in the game's own size: the first one centred on the screen
    // (WindowPlacement), the one after the full screen where the window stood before it.
    void open(sf::RenderWindow& window);
    // From the window to full screen, or back.
    void toggle(sf::RenderWindow& window);
    bool fullscreen() const { return m_fullscreen; }

    // The scene's view fitted to the window's present size (after a resize, say).
    void fit(sf::RenderWindow& window) const;
    // A window pixel (pointer, click) as a pixel of the scene.
    sf::Vector2i toScene(const sf::RenderWindow& window, sf::Vector2i pixel) const;
    // The same event with its pointer position (press, release, move) in the scene's pixels.
    sf::Event inScene(const sf::RenderWindow& window, sf::Event event) const;

    const LetterboxView& view() const { return m_view; }

private:
    sf::VideoMode m_windowMode;
    sf::Uint32 m_windowStyle;
    Opener m_opener;
    LetterboxView m_view;
    bool m_fullscreen = false;
    std::optional<sf::Vector2i> m_placeBefore; // the window's place when it last went to full screen
};

} // namespace kit
