#include "PausableClock.hpp"

sf::Time PausableClock::getElapsedTime() const {
    return m_paused ? m_before : m_before + m_clock.getElapsedTime();
}

sf::Time PausableClock::restart() {
    const sf::Time elapsed = getElapsedTime();
    m_before = sf::Time::Zero;
    m_clock.restart();
    return elapsed;
}

void PausableClock::pause() {
    if (m_paused)
        return;
    m_before += m_clock.getElapsedTime();
    m_paused = true;
}

void PausableClock::resume() {
    if (!m_paused)
        return;
    m_clock.restart();
    m_paused = false;
}
