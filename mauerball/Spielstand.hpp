#pragma once

#include "PausableClock.hpp"

#include <string>

namespace mauerball {

// What the whole brick game shares beyond one game object: the phase of the level and the
// clock of its countdown. A new game object sets both through its first level load; a test
// puts them back with resetGameState().

// Phases of a level, the values of phase.
constexpr int Countdown = 0; // the digits 5..1 show; the ball waits
constexpr int Playing = 1;   // the ball flies
constexpr int Completed = 2; // no level file for the current number: "Spiel durchgespielt!"

extern int phase;
extern kit::PausableClock
    countdownClock; // since the last level load (or the program's start), held by a pause

// Where the level files and the status file lie, with a trailing slash. Tests point it at a
// folder of their own.
extern std::string levelFolder;

extern const char* const FontPath; // the one font, beside the data folder

// Phase Countdown, the countdown clock restarted and running, the levels in the data folder.
void resetGameState();

} // namespace mauerball
