#include "DisplayCheck.hpp"

#include <X11/Xlib.h>

#include <cstdlib>
#include <iostream>

bool DisplayCheck::reachable(std::string& why) {
    if (Display* display = XOpenDisplay(nullptr)) {
        XCloseDisplay(display);
        return true;
    }
    // The name Xlib tried: the DISPLAY setting, empty when there is none.
    const std::string name = XDisplayName(nullptr);
    why = name.empty() ? "no display is set (DISPLAY is empty)"
                       : "the display \"" + name + "\" cannot be opened";
    return false;
}

void DisplayCheck::require(const char* program) {
    std::string why;
    if (reachable(why))
        return;
    std::cerr << program << ": " << why << ", so there is nowhere to show the window" << std::endl;
    std::exit(EXIT_FAILURE);
}
