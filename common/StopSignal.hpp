#pragma once

namespace kit {

// A desktop ends its programs with SIGTERM at logout and shutdown, a terminal with SIGINT
// (Ctrl+C) and SIGHUP (its window closed). A game should then end as by its close box: the
// files it keeps saved, its threads stopped and joined, exit status 0. The handler only
// notes that the signal came; each game's loop asks every frame and leaves as on a close.
//
// A broken pipe, on the other hand, is no reason to end: a game started with its output going
// to a reader that has gone away (a launcher that stopped listening, "| head") would otherwise
// die by SIGPIPE at its first line of output, while its window is being made, and with nobody
// told. It goes on; its lines are lost.
class StopSignal {
public:
    // Catches SIGTERM, SIGINT and SIGHUP from now on (but for those the program was started
    // with ignored, as nohup does), and ignores SIGPIPE. The resource cache calls it when it is
    // built, which in the games with static texts is before main; main calls it first thing
    // for the others. A second call changes nothing.
    static void install();

    // Whether one of them has come since the program started (or since forget()).
    static bool received();

    // For tests that raise a signal and then go on as a fresh program would.
    static void forget();
};

} // namespace kit
