#pragma once

#include <string>

// A game cannot show its window without a display to show it on: started from a text console,
// over ssh without X forwarding, or after the desktop session has gone. SFML would then end the
// program with abort(), which looks like a crash. Asked first, the game says why on standard
// error and ends with exit status 1 instead.
class DisplayCheck {
public:
    // Whether the display the program would show its window on can be opened; if not, why.
    static bool reachable(std::string& why);

    // Ends the program (exit status 1, one line on standard error naming the program) unless
    // the display can be opened. Call in main before the first window or texture.
    static void require(const char* program);
};
