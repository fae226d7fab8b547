#include "Uhr.hpp"

#include <SFML/System/Clock.hpp>

namespace prallduell {

namespace {
bool stopped = false;
sf::Time stoppedAt;    // what the source shows while stopped
sf::Time runningSince; // the real time at which it was let run again, less what it showed then

sf::Time realTime() {
    static const sf::Clock sinceStart;
    return sinceStart.getElapsedTime();
}
} // namespace

Uhr::Uhr() : m_start(now()) {}

sf::Time Uhr::getElapsedTime() const {
    return m_held ? m_heldAt : now() - m_start;
}

sf::Time Uhr::restart() {
    const sf::Time elapsed = getElapsedTime();
    m_start = now();
    m_heldAt = sf::Time::Zero;
    return elapsed;
}

void Uhr::hold() {
    if (m_held)
        return;
    m_heldAt = now() - m_start;
    m_held = true;
}

void Uhr::goOn() {
    if (!m_held)
        return;
    m_start = now() - m_heldAt;
    m_held = false;
}

sf::Time Uhr::now() {
    return stopped ? stoppedAt : realTime() - runningSince;
}

void Uhr::stop() {
    stoppedAt = now();
    stopped = true;
}

void Uhr::advance(sf::Time span) {
    if (stopped)
        stoppedAt += span;
    else
        runningSince -= span;
}

void Uhr::run() {
    if (!stopped)
        return;
    runningSince = realTime() - stoppedAt;
    stopped = false;
}

} // namespace prallduell
