#include "TimeSource.hpp"

#include <SFML/System/Clock.hpp>

namespace kit {

namespace {
// Plain integers, zero before any dynamic initialisation, so that a clock in another file's
// static storage may read the source before this file's statics are built.
bool isStopped = false;
sf::Int64 stoppedAt = 0; // microseconds the source shows while stopped
sf::Int64 offset = 0;    // microseconds the source shows more than the real time: its moves less its stops

sf::Int64 realTime() {
    // SFML's own clock, the steady one of the machine, as the games' other clocks read it.
    static const sf::Clock sinceFirstReading;
    return sinceFirstReading.getElapsedTime().asMicroseconds();
}
} // namespace

sf::Time TimeSource::now() {
    return sf::microseconds(isStopped ? stoppedAt : realTime() + offset);
}

void TimeSource::stop() {
    if (isStopped)
        return;
    stoppedAt = realTime() + offset;
    isStopped = true;
}

void TimeSource::advance(sf::Time span) {
    if (isStopped)
        stoppedAt += span.asMicroseconds();
    else
        offset += span.asMicroseconds();
}

void TimeSource::run() {
    if (!isStopped)
        return;
    offset = stoppedAt - realTime();
    isStopped = false;
}

bool TimeSource::stopped() {
    return isStopped;
}

} // namespace kit
