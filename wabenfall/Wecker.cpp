#include "Wecker.hpp"

Wecker::Dauer Wecker::jetzt() {
    return std::chrono::duration_cast<Dauer>(std::chrono::steady_clock::now().time_since_epoch());
}

bool Wecker::schlafe(Dauer dauer) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return !m_signal.wait_for(lock, dauer, [this] { return m_geweckt; });
}

void Wecker::wecken() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_geweckt = true;
    }
    m_signal.notify_all();
}

void Wecker::erlauben() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_geweckt = false;
}

bool Wecker::geweckt() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_geweckt;
}
