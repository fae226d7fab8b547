#include "FramePacer.hpp"

#include <SFML/System/Err.hpp>
#include <SFML/Window/Window.hpp>

#include <algorithm>
#include <sstream>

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

bool FramePacer::frameShown(sf::Time sinceLastFrame) {
    if (m_fallenBack)
        return false;
    m_watched[m_frames] = sinceLastFrame;
    if (++m_frames < FramesToWatch)
        return false;
    m_frames = 0;

    // The median frame decides, so that a few stutters of a busy machine neither hide a
    // spinning loop nor make a paced one look like it spins.
    auto middle = m_watched.begin() + FramesToWatch / 2;
    std::nth_element(m_watched.begin(), middle, m_watched.end());
    m_fallenBack = middle->asSeconds() < 1.f / FastestDisplayHz;
    return m_fallenBack;
}

void FramePacer::frameShown(sf::Window& window, sf::Time sinceLastFrame) {
    if (frameShown(sinceLastFrame))
        window.setFramerateLimit(FallbackLimit);
}

void FramePacer::reset() {
    m_frames = 0;
    m_fallenBack = false;
}
