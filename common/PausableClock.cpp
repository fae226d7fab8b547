#include "PausableClock.hpp"

#include "TimeSource.hpp"

namespace kit {

PausableClock::PausableClock() : m_start(TimeSource::now()) {}

sf::Time PausableClock::sinceStart() const {
    return TimeSource::now() - m_start;
}

sf::Time PausableClock::getElapsedTime() const {
    return m_paused ? m_before : m_before + sinceStart();
}

sf::Time PausableClock::restart() {
    const sf::Time elapsed = getElapsedTime();
    m_before = sf::Time::Zero;
    m_start = TimeSource::now();
    return elapsed;
}

void PausableClock::pause() {
    if (m_paused)
        return;
    m_before += sinceStart();
    m_paused = true;
}

void PausableClock::resume() {
    if (!m_paused)
        return;
    m_start = TimeSource::now();
    m_paused = false;
}

} // namespace kit
