#include "PausableClock.hpp"

#include <SFML/System/Clock.hpp>

namespace kit {

PausableClock::PausableClock(Source now) : m_now(now), m_start(now()) {}

sf::Time PausableClock::steadyTime() {
    // SFML's own clock, as every other clock of the games reads the time.
    static const sf::Clock sinceFirstReading;
    return sinceFirstReading.getElapsedTime();
}

sf::Time PausableClock::getElapsedTime() const {
    return m_paused ? m_before : m_before + sinceStart();
}

sf::Time PausableClock::restart() {
    const sf::Time elapsed = getElapsedTime();
    m_before = sf::Time::Zero;
    m_start = m_now();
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
    m_start = m_now();
    m_paused = false;
}

} // namespace kit
