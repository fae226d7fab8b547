#pragma once

#include <chrono>
#include <string>

namespace kit {

// Asks a yes-or-no question in a throw-away child process, for a look that must not leave
// traces in the program itself (a library that reads its settings only once per process) or
// that might crash or hang there. The child only answers by its exit status: it ends with
// _exit, so it neither runs the program's exit handlers nor writes out its stdio buffers a
// second time, and what it prints goes nowhere.
//
// Whatever happens to the child, the program goes on, and is told what happened:
// - the child may die by a signal, or take longer than the patience given (it is then killed);
// - the program may have been started with SIGCHLD ignored, or as a child of something that
//   reaps for it, where the child's answer would be lost and waiting for it would never end:
//   SIGCHLD is set to its default while the child runs, and the old setting comes back after;
// - a signal that breaks into the waiting does not end it, but for a stop signal (StopSignal):
//   a program asked to end does not wait for an answer it has no use for.
class ChildProbe {
public:
    enum class Outcome {
        Yes,      // the child answered yes
        No,       // the child answered no
        Killed,   // the child died by a signal (signal() says which)
        TooSlow,  // no answer within the patience; the child was killed
        GivenUp,  // a stop signal came meanwhile (see StopSignal); the child was killed
        NoAnswer, // no child could be made, or its end could not be learnt
    };

    struct Answer {
        Outcome outcome = Outcome::NoAnswer;
        int signal = 0;          // for Killed
        std::string detail;      // for NoAnswer: which step failed, and how
        std::string why() const; // in words, for the player's terminal
    };

    // Runs question() in a child and waits at most patience for its answer.
    static Answer ask(bool (*question)(), std::chrono::milliseconds patience);
};

} // namespace kit
