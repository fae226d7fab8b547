#include "FramePacer.hpp"

#include <SFML/Window/Window.hpp>

bool FramePacer::frameShown(sf::Time sinceLastFrame) {
    if (m_fallenBack)
        return false;
    m_watched += sinceLastFrame;
    if (++m_frames < FramesToWatch)
        return false;

    // A paced loop needs at least this long for its frames; one that needs less is spinning.
    const float slowestSpinSeconds = static_cast<float>(FramesToWatch) / FastestDisplayHz;
    const bool spinning = m_watched.asSeconds() < slowestSpinSeconds;
    m_frames = 0;
    m_watched = sf::Time::Zero;
    m_fallenBack = spinning;
    return spinning;
}

void FramePacer::frameShown(sf::Window& window, sf::Time sinceLastFrame) {
    if (frameShown(sinceLastFrame))
        window.setFramerateLimit(FallbackLimit);
}

void FramePacer::reset() {
    m_frames = 0;
    m_watched = sf::Time::Zero;
    m_fallenBack = false;
}
