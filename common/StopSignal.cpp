#include "StopSignal.hpp"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace kit {

namespace {
// Lock-free, so the handler may write it and any thread may read it.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

// C linkage for the handler ignores the namespace around it; static keeps its name in this file.
extern "C" {
static void noteStop(int) {
    stopRequested.store(true);
}
}
} // namespace

void StopSignal::install() {
    struct sigaction action {};
    action.sa_handler = noteStop;
    sigemptyset(&action.sa_mask);
    // Calls the signal breaks into go on by themselves: the loop notices the flag in its frame.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal the starter chose to ignore stays ignored: a game started with nohup goes
        // on when its terminal closes, one started in the background of a script ignores Ctrl+C.
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
    // A write to a pipe nobody reads then fails with EPIPE, which the streams take as a failed
    // write, instead of ending the program.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool StopSignal::received() {
    return stopRequested.load();
}

void StopSignal::forget() {
    stopRequested.store(false);
}

} // namespace kit
