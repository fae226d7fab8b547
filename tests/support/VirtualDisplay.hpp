#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <sys/types.h>

#include <string>

// A virtual display of a size the test chooses (Xvfb), with a window manager of Debian's on it
// if the test names one (openbox, icewm), as a player's desktop is. While it lives, DISPLAY
// names it: GameProcess and the games started after it show their windows there. Only the
// processes started here are ever stopped; DISPLAY is given back at the end.
class VirtualDisplay {
public:
    // windowManager: the program to run on it, or empty for none.
    VirtualDisplay(unsigned width, unsigned height, const std::string& windowManager = "");
    ~VirtualDisplay();

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return m_name; } // ":N"

    // The area the window manager leaves to windows (_NET_WORKAREA of the desktop shown),
    // or the whole screen where none names one.
    sf::IntRect workArea() const;

    // Where a top-level window stands on the screen: the window itself, and the frame the
    // window manager put round it (the window itself where there is none).
    struct Place {
        sf::IntRect window;
        sf::IntRect frame;
    };
    Place placeOf(unsigned long window) const;

    // Ends the X server now, as a logout ends the desktop's display; DISPLAY is given back.
    void end();

private:
    void giveDisplayBack();

    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    std::string m_name;
    std::string m_displayBefore;
    std::string m_home; // the window manager's, removed at the end
    bool m_hadDisplay = false;
};
