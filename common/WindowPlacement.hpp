#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf {
class Window;
} // namespace sf

namespace kit {

// Where a game's new window stands on the screen. SFML puts a new window at its own guess,
// which on X11 reckons the height from the screen's width: on a wide screen the bottom of the
// window, with the buttons and cards a player needs, lies below the screen or under the task
// bar. So every window a game makes is centred on the area the window manager leaves free
// for windows (its work area: the screen less task bars and docks), or on the whole screen
// where no window manager names one. A window taller than that area stands at its top, so
// its title bar and top rows stay on the screen; wider than it, at its left.
class WindowPlacement {
public:
    // The frame's top-left corner for a frame of this size (the window with the window
    // manager's title bar and borders) on this work area.
    static sf::Vector2i centred(const sf::IntRect& workArea, sf::Vector2i frameSize);

    // Moves a window just made to the centre of the work area, as above.
    static void centre(sf::Window& window);
};

} // namespace kit
