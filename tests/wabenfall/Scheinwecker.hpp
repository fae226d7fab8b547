#pragma once

#include "Wecker.hpp"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace wabenfall {

// One sleep the thread asked for, with what the test looked at when it began.
struct Schlaf {
    Wecker::Duration beginn{0};
    Wecker::Duration dauer{0}; // up to the time it asked to wake at
    // How much later than asked the thread wakes (a busy machine's late waking): the clock's
    // own, which the observer may change for this one sleep.
    Wecker::Duration verschlafen{0};
    std::thread::id faden;
    float lautstaerke = -1.f;
    const void* puffer = nullptr;
    bool neustart = false; // restartRequested when the sleep began
    std::size_t steine = 0;
    long fingerabdruck = 0;
};

// A clock that only pretends to sleep: every sleep moves the time on at once, so a minute of
// ticks or music passes in a moment. At the limit (grenze) the thread parks until the limit is
// raised or the thread is woken, so a test can look at a thread that stands still. Each look
// at the clock right after a sleep costs rechenzeit, the time the thread's work takes; each
// sleep wakes verschlafen later than asked, as on a machine too busy to wake a thread in time.
// A sleep to a time already passed returns at once, as the real one does, and is not noted.
class Scheinwecker : public Wecker {
public:
    explicit Scheinwecker(Duration grenze, Duration rechenzeit = Duration(0),
                          Duration verschlafen = Duration(0))
        : m_grenze(grenze), m_rechenzeit(rechenzeit), m_verschlafen(verschlafen) {}

    Duration now() override;
    bool sleepUntil(Duration ende) override;

    // Called on the sleeping thread as each sleep begins, before the time moves on.
    std::function<void(Schlaf&)> beobachter;

    void grenze(Duration neu);
    // Waits (really) until the thread is parked at the limit; false after five seconds.
    bool wartetAnGrenze();
    std::vector<Schlaf> schlaefe();

private:
    Duration m_zeit{0};
    Duration m_grenze;
    Duration m_rechenzeit;
    Duration m_verschlafen;
    bool m_nachSchlaf = false;
    bool m_geparkt = false;
    std::vector<Schlaf> m_schlaefe;
};

} // namespace wabenfall
