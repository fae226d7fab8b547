#include "FramePacer.hpp"

#include <SFML/Window/Window.hpp>

#include <algorithm>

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
