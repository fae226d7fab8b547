#include "FakeWecker.hpp"

namespace wabenfall {

Wecker::Duration FakeWecker::now() {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Duration t = m_time;
    if (m_afterSleep) {
        m_time += m_workTime;
        m_afterSleep = false;
    }
    return t;
}

bool FakeWecker::sleepUntil(Duration end) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_woken)
        return false;
    if (end <= m_time)
        return true;
    Sleep sleep;
    sleep.start = m_time;
    sleep.duration = end - m_time;
    sleep.lateBy = m_lateBy;
    sleep.thread = std::this_thread::get_id();
    lock.unlock();
    if (observer)
        observer(sleep);
    lock.lock();
    m_sleeps.push_back(sleep);
    while (!m_woken && end > m_limit) {
        m_parked = true;
        m_signal.notify_all();
        m_signal.wait(lock);
    }
    m_parked = false;
    if (m_woken)
        return false;
    m_time = end + sleep.lateBy;
    m_afterSleep = true;
    return true;
}

void FakeWecker::limit(Duration raised) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_limit = raised;
        m_parked = false;
    }
    m_signal.notify_all();
}

bool FakeWecker::waitsAtLimit() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_signal.wait_for(lock, std::chrono::seconds(5), [this] { return m_parked; });
}

std::vector<Sleep> FakeWecker::sleeps() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sleeps;
}

} // namespace wabenfall
