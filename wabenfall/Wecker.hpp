#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace wabenfall {

// The clock and the sleeps of one worker thread. A sleep ends early when the thread is asked
// to stop (wake), so that whoever ends the thread never waits out a 550 ms tick, a ten-second
// wait after a loss or a song's length. Tests give the threads one that only pretends to
// sleep, so that a minute of play passes in a moment.
class Wecker {
public:
    using Duration = std::chrono::milliseconds;

    virtual ~Wecker() = default;

    // Time since some fixed moment.
    virtual Duration now();

    // Sleeps until the clock reads end, or less when woken; returns at once when end has
    // passed. True when the time has come, false when the sleep was cut short or the stop
    // request was already there. A thread that keeps a rhythm sleeps to its deadlines: a sleep
    // that wakes late then makes the next one shorter, instead of every late waking adding up.
    virtual bool sleepUntil(Duration end);

    // Wakes the sleeping thread and keeps every later sleep from starting until allow().
    void wake();
    // Lets the next run of the thread sleep again.
    void allow();
    bool woken();

protected:
    // Shared with a clock that only pretends to sleep.
    std::mutex m_mutex;
    std::condition_variable m_signal;
    bool m_woken = false;
};

} // namespace wabenfall
