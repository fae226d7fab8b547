#pragma once

// A desktop ends its programs with SIGTERM at logout and shutdown, a terminal with SIGINT
// (Ctrl+C) and SIGHUP (its window closed). A game should then end as by its close box: the
// files it keeps saved, its threads stopped and joined, exit status 0. The handler only
// notes that the signal came; each game's loop asks every frame and leaves as on a close.
class StopSignal {
public:
    // Catches SIGTERM, SIGINT and SIGHUP from now on. Call once, early in main.
    static void install();

    // Whether one of them has come since the program started (or since forget()).
    static bool received();

    // For tests that raise a signal and then go on as a fresh program would.
    static void forget();
};
