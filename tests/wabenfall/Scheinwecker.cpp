#include "Scheinwecker.hpp"

Wecker::Dauer Scheinwecker::jetzt() {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Dauer t = m_zeit;
    if (m_nachSchlaf) {
        m_zeit += m_rechenzeit;
        m_nachSchlaf = false;
    }
    return t;
}

bool Scheinwecker::schlafe(Dauer dauer) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_geweckt)
        return false;
    Schlaf schlaf;
    schlaf.beginn = m_zeit;
    schlaf.dauer = dauer;
    schlaf.faden = std::this_thread::get_id();
    lock.unlock();
    if (beobachter)
        beobachter(schlaf);
    lock.lock();
    m_schlaefe.push_back(schlaf);
    while (!m_geweckt && m_zeit + dauer > m_grenze) {
        m_geparkt = true;
        m_signal.notify_all();
        m_signal.wait(lock);
    }
    m_geparkt = false;
    if (m_geweckt)
        return false;
    m_zeit += dauer;
    m_nachSchlaf = true;
    return true;
}

void Scheinwecker::grenze(Dauer neu) {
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
