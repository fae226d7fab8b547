#pragma once

#include "Wecker.hpp"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace wabenfall {

// One sleep the thread asked for, with what the test looked at when it began.
struct Sleep {
    Wecker::Duration start{0};
    Wecker::Duration duration{0}; // up to the time it asked to wake at
    // How much later than asked the thread wakes (a busy machine's late waking): the clock's
    // own, which the observer may change for this one sleep.
    Wecker::Duration lateBy{0};
    std::thread::id thread;
    float volume = -1.f;
    const void* buffer = nullptr;
    bool restart = false; // restartRequested when the sleep began
    std::size_t stones = 0;
    long fingerprint = 0;
};

// A clock that only pretends to sleep: every sleep moves the time on at once, so a minute of
// ticks or music passes in a moment. At the limit the thread parks until the limit is
// raised or the thread is woken, so a test can look at a thread that stands still. Each look
// at the clock right after a sleep costs workTime, the time the thread's work takes; each
// sleep wakes lateBy later than asked, as on a machine too busy to wake a thread in time.
// A sleep to a time already passed returns at once, as the real one does, and is not noted.
class FakeWecker : public Wecker {
public:
    explicit FakeWecker(Duration limit, Duration workTime = Duration(0), Duration lateBy = Duration(0))
        : m_limit(limit), m_workTime(workTime), m_lateBy(lateBy) {}

    Duration now() override;
    bool sleepUntil(Duration end) override;

    // Called on the sleeping thread as each sleep begins, before the time moves on.
    std::function<void(Sleep&)> observer;

    void limit(Duration raised);
    // Waits (really) until the thread is parked at the limit; false after five seconds.
    bool waitsAtLimit();
    std::vector<Sleep> sleeps();

private:
    Duration m_time{0};
    Duration m_limit;
    Duration m_workTime;
    Duration m_lateBy;
    bool m_afterSleep = false;
    bool m_parked = false;
    std::vector<Sleep> m_sleeps;
};

} // namespace wabenfall
