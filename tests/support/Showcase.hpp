#pragma once

#include "GameProcess.hpp"

#include <functional>
#include <string>

// The pictures of the games in the README: each game's end-to-end tests take one in a real
// window and leave it in <build>/bilder/<Game>.png; tools/bilder.sh copies them to doc/bilder/.
// A picture is taken while the program's clocks stand still (StandingClock), so the same
// moment gives the same picture in every run.
class Showcase {
public:
    // Takes the picture once the window has stopped changing (two screenshots a moment apart
    // agree), saves it as <build>/bilder/<name>.png, closes the window with its close box and
    // waits for the program to end. Returns what went wrong, or an empty string.
    static std::string finish(GameProcess& game, const std::string& name);

    // The bytes of the picture saved under this name, empty when there is none.
    static std::string saved(const std::string& name);

    // Takes the picture twice (take plays up to the moment and calls finish) and compares the
    // two saved files byte for byte: a picture that moves with time or chance differs. Returns
    // what went wrong, or an empty string.
    static std::string takenTwiceAlike(const std::string& name, const std::function<std::string()>& take);
};
