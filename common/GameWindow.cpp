#include "GameWindow.hpp"

#include "StopSignal.hpp"

#include <SFML/Window/Mouse.hpp>

namespace kit {

GameWindow::GameWindow(sf::VideoMode windowMode, sf::Uint32 windowStyle, Opener opener)
    : m_screen(windowMode, windowStyle, std::move(opener)), m_switchKey([this] { toggleFullscreen(); }) {}

void GameWindow::open(sf::RenderWindow& window) {
    m_screen.open(window);
    attach(window);
}

void GameWindow::attach(sf::RenderWindow& window) {
    m_window = &window;
    m_focused = window.hasFocus();
    m_sinceFrame.restart();
}

bool GameWindow::pollEvent(sf::Event& event) {
    for (;;) {
        if (StopSignal::received()) {
            if (m_stopPassedOn)
                return false;
            m_stopPassedOn = true;
            event = sf::Event();
            event.type = sf::Event::Closed;
            return true;
        }
        if (!m_window->isOpen() || !m_window->pollEvent(event))
            return false;
        if (handle(event))
            return true;
    }
}

bool GameWindow::handle(sf::Event& event) {
    if (FullscreenSwitch::isSwitchKey(event)) {
        m_switchKey();
        return false;
    }
    if (event.type == sf::Event::Resized) {
        m_screen.fit(*m_window);
        return false;
    }
    if (event.type == sf::Event::LostFocus)
        m_focused = false;
    else if (event.type == sf::Event::GainedFocus)
        m_focused = true;
    event = m_screen.inScene(*m_window, event);
    return true;
}

void GameWindow::toggleFullscreen() {
    m_screen.toggle(*m_window);
    // The new window is paced by vsync again until the pacer finds otherwise.
    m_pacer.reset();
}

sf::Vector2i GameWindow::mouse() const {
    return toScene(sf::Mouse::getPosition(*m_window));
}

void GameWindow::clearBars(sf::Color colour) {
    if (m_window->getView().getViewport() != sf::FloatRect(0.f, 0.f, 1.f, 1.f))
        m_window->clear(colour);
}

void GameWindow::watchVerticalSync(bool watch) {
    if (watch && !m_watchVerticalSync)
        m_pacer.reset();
    m_watchVerticalSync = watch;
}

bool GameWindow::display() {
    m_window->display();
    const sf::Time frame = m_sinceFrame.restart();
    if (!m_watchVerticalSync)
        return false;
    const bool fellBack = m_pacer.frameShown(frame);
    if (fellBack)
        m_window->setFramerateLimit(FramePacer::FallbackLimit);
    return fellBack;
}

} // namespace kit
