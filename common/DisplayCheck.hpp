#pragma once

#include <string>

namespace kit {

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
    //
    // From then on, a display that goes away while the game runs (a logout that ends the
    // desktop's X server) ends the program as a logout's signal does, with exit status 0 and
    // one line on standard error, where Xlib would end it with status 1. Nothing is lost by
    // ending at once: the games write what they keep at the moment it changes (the brick
    // game's level when it is reached, the trainer's list when its end screen begins), and a
    // display that is gone can show nothing more. So the end comes straight from Xlib's
    // handler, which may not return: no destructor runs, since the window's, the textures'
    // and the sound's would all talk to the display that is gone, and the battle's threads
    // would still be running beside them.
    static void require(const char* program);
};

} // namespace kit
