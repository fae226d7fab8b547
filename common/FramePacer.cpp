#include "FramePacer.hpp"

#include <SFML/System/Err.hpp>
#include <SFML/Window/Window.hpp>

#include <algorithm>
#include <numeric>
#include <sstream>

#include <time.h>

namespace kit {

namespace {
// CPU time the calling thread has used so far: only the loop's own work counts, not the
// sound or driver threads beside it.
sf::Time threadBusyTime() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0)
        return sf::Time::Zero;
    return sf::microseconds(static_cast<sf::Int64>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
}
} // namespace

FramePacer::FramePacer() : m_lastBusyReading(threadBusyTime()) {}

bool FramePacer::createWithVerticalSync(sf::Window& window, sf::VideoMode mode, const sf::String& title,
                                        sf::Uint32 style, const sf::ContextSettings& settings) {
    // SFML tells of a missing swap control only on its error stream, so we listen there.
    std::ostringstream complaint;
    std::streambuf* const errors = sf::err().rdbuf(complaint.rdbuf());
    window.create(mode, title, style, settings);
    window.setVerticalSyncEnabled(true);
    sf::err().rdbuf(errors);
    sf::err() << complaint.str() << std::flush;

    const bool refused = complaint.str().find("vertical sync") != std::string::npos;
    if (refused)
        window.setFramerateLimit(FallbackLimit);
    return !refused;
}

bool FramePacer::spinning(sf::Time medianFrame, sf::Time watchedWall, sf::Time watchedBusy) {
    const float frame = medianFrame.asSeconds();
    if (frame < 1.f / BeyondAnyDisplayHz)
        return true;
    if (frame >= 1.f / FastestDisplayHz)
        return false;
    return watchedBusy.asSeconds() >= BusyShare * watchedWall.asSeconds();
}

bool FramePacer::frameShown(sf::Time sinceLastFrame) {
    const sf::Time busy = threadBusyTime();
    const sf::Time busySinceLastFrame = busy - m_lastBusyReading;
    m_lastBusyReading = busy;
    return frameShown(sinceLastFrame, busySinceLastFrame);
}

bool FramePacer::frameShown(sf::Time sinceLastFrame, sf::Time busySinceLastFrame) {
    if (m_fallenBack)
        return false;
    m_watched[m_frames] = sinceLastFrame;
    m_watchedBusy += busySinceLastFrame;
    if (++m_frames < FramesToWatch)
        return false;

    // The median frame says how fast frames come, so that a few stutters of a busy machine
    // neither hide a spinning loop nor make a paced one look like it spins.
    const sf::Time wall = std::accumulate(m_watched.begin(), m_watched.end(), sf::Time::Zero);
    auto middle = m_watched.begin() + FramesToWatch / 2;
    std::nth_element(m_watched.begin(), middle, m_watched.end());
    m_fallenBack = spinning(*middle, wall, m_watchedBusy);
    m_frames = 0;
    m_watchedBusy = sf::Time::Zero;
    return m_fallenBack;
}

void FramePacer::frameShown(sf::Window& window, sf::Time sinceLastFrame) {
    if (frameShown(sinceLastFrame))
        window.setFramerateLimit(FallbackLimit);
}

void FramePacer::reset() {
    m_frames = 0;
    m_watchedBusy = sf::Time::Zero;
    m_lastBusyReading = threadBusyTime();
    m_fallenBack = false;
}

} // namespace kit
