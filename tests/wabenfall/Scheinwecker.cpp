#include "Scheinwecker.hpp"

namespace wabenfall {

Wecker::Duration Scheinwecker::now() {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Duration t = m_zeit;
    if (m_nachSchlaf) {
        m_zeit += m_rechenzeit;
        m_nachSchlaf = false;
    }
    return t;
}

bool Scheinwecker::sleepUntil(Duration ende) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_woken)
        return false;
    if (ende <= m_zeit)
        return true;
    Schlaf schlaf;
    schlaf.beginn = m_zeit;
    schlaf.dauer = ende - m_zeit;
    schlaf.verschlafen = m_verschlafen;
    schlaf.faden = std::this_thread::get_id();
    lock.unlock();
    if (beobachter)
        beobachter(schlaf);
    lock.lock();
    m_schlaefe.push_back(schlaf);
    while (!m_woken && ende > m_grenze) {
        m_geparkt = true;
        m_signal.notify_all();
        m_signal.wait(lock);
    }
    m_geparkt = false;
    if (m_woken)
        return false;
    m_zeit = ende + schlaf.verschlafen;
    m_nachSchlaf = true;
    return true;
}

void Scheinwecker::grenze(Duration neu) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_grenze = neu;
        m_geparkt = false;
    }
    m_signal.notify_all();
}

bool Scheinwecker::wartetAnGrenze() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_signal.wait_for(lock, std::chrono::seconds(5), [this] { return m_geparkt; });
}

std::vector<Schlaf> Scheinwecker::schlaefe() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_schlaefe;
}

} // namespace wabenfall
