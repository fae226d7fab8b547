#pragma once

#include "GameProcess.hpp"

#include <string>

// The program's clocks standing still: libfaketime reads the time from a file of the test's
// own, so nothing that time moves is caught halfway, and a seed taken from the time is the
// same in every run. The test may let the clocks jump on once or more: exactly one frame then
// sees the time pass, and the clocks stand again.
class StandingClock {
public:
    StandingClock();
    ~StandingClock();
    StandingClock(const StandingClock&) = delete;
    StandingClock& operator=(const StandingClock&) = delete;

    // Options that start a program with its clocks standing at 2026-12-24 18:00:00.
    GameProcess::Options options() const;

    // The clocks jump this far and stand again; returns once the program has read the new
    // time and drawn some frames with it (within a second or so: it reads the time anew at
    // each turn of a real second). The clock file holds whole seconds: a jump shows once the
    // jumps together make up a whole second more.
    void advance(double seconds);

private:
    // watch: an inotify descriptor that is to watch the new file, or -1.
    void write(int watch) const;

    std::string m_file;
    double m_seconds = 0.0; // since the start moment
};
