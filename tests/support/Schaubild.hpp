#pragma once

#include "GameProcess.hpp"

#include <SFML/Graphics/Image.hpp>

#include <functional>
#include <string>

// The pictures of the games in the README: each game's end-to-end tests take one in a real
// window and leave it in <build>/bilder/<Game>.png; tools/bilder.sh copies them to doc/bilder/.
//
// A picture is taken while the program's clocks stand still (libfaketime reads the time from
// a file of the test's own), so nothing that time moves is caught halfway, and a seed taken
// from the time is the same in every run. The test may let the clocks jump on once or more:
// exactly one frame then sees the time pass, and the clocks stand again.
class Schaubild {
public:
    Schaubild();
    ~Schaubild();
    Schaubild(const Schaubild&) = delete;
    Schaubild& operator=(const Schaubild&) = delete;

    // Options that start a program with its clocks standing at 2026-12-24 18:00:00.
    GameProcess::Options options() const;

    // The clocks jump this far and stand again; returns once the program has read the new
    // time and drawn some frames with it (within a second or so: it reads the time anew at
    // each turn of a real second). The clock file holds whole seconds: a jump shows once the
    // jumps together make up a whole second more.
    void advance(double seconds);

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

private:
    // watch: an inotify descriptor that is to watch the new file, or -1.
    void write(int watch) const;

    std::string m_file;
    double m_seconds = 0.0; // since the start moment
};
