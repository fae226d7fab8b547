#pragma once

#include <atomic>

namespace wabenfall {

// What the whole battle shares between its three threads: the main thread (events, drawing,
// steering, new games), the battle's tick thread and the music thread. The four flags are
// atomic, so each thread sees what another wrote without a lock; nothing else lives here.

// The window and the layout of the bar are read from this mode: 800 x 600, 32 bits.
constexpr unsigned Width = 800;
constexpr unsigned Height = 600;
constexpr unsigned ColourDepth = 32;

extern std::atomic<bool> running;           // the tick thread loops, the main loop runs
extern std::atomic<bool> paused;            // the "Pausiert" box: ticks leave the board alone
extern std::atomic<bool> restartRequested;  // set ten seconds after a loss; the main thread answers
extern std::atomic<bool> formationsEnabled; // the "Steinformationen" box: otherwise every piece is straight

extern const char* const FontPath; // the one font, beside the data folder

// Back to the state at program start, for tests.
void resetGameState();

} // namespace wabenfall
