#include "DisplayCheck.hpp"

#include <X11/Xlib.h>

#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace kit {

namespace {

// Written in advance: the handler runs with the display's connection broken and must not
// depend on anything that might want it.
std::string displayGoneLine;

int endAsAtLogout(Display*) {
    const ssize_t written = write(STDERR_FILENO, displayGoneLine.data(), displayGoneLine.size());
    static_cast<void>(written);
    _exit(EXIT_SUCCESS);
}

} // namespace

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
    if (reachable(why)) {
        const std::string name = XDisplayName(nullptr);
        displayGoneLine = std::string(program) + ": the display \"" + name +
                          "\" has gone away (the desktop session ended), so the game ends as at a logout\n";
        XSetIOErrorHandler(&endAsAtLogout);
        return;
    }
    std::cerr << program << ": " << why << ", so there is nowhere to show the window" << std::endl;
    std::exit(EXIT_FAILURE);
}

} // namespace kit
