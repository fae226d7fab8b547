#include "Wecker.hpp"

#include <algorithm>

namespace wabenfall {

Wecker::Duration Wecker::now() {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

namespace {
// The longest single wait. A sleep waits in slices and measures what is left on the steady
// clock, so it follows that clock even where the clock is made to run faster than the waits
// (the end-to-end tests play whole games under faketime). Waits are given in wall-clock time,
// which such a tool translates; a wait on the steady clock itself would never end there.
constexpr Wecker::Duration Slice{20};
} // namespace

bool Wecker::sleepUntil(Duration end) {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_woken) {
        const Duration rest = end - now();
        if (rest.count() <= 0)
            return true;
        m_signal.wait_until(lock, std::chrono::system_clock::now() + std::min(rest, Slice));
    }
    return false;
}

void Wecker::wake() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_woken = true;
    }
    m_signal.notify_all();
}

void Wecker::allow() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_woken = false;
}

bool Wecker::woken() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_woken;
}

} // namespace wabenfall
