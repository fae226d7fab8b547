#include "FullscreenSwitch.hpp"

#include "WindowPlacement.hpp"

#include <SFML/Window/WindowStyle.hpp>

#include <utility>

namespace kit {

FullscreenSwitch::FullscreenSwitch(sf::VideoMode windowMode, sf::Uint32 windowStyle, Opener opener)
    : m_windowMode(windowMode), m_windowStyle(windowStyle), m_opener(std::move(opener)),
      m_view(sf::Vector2u(windowMode.width, windowMode.height)) {}

bool FullscreenSwitch::isSwitchKey(const sf::Event& event) {
    return event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::F11;
}

void FullscreenSwitch::open(sf::RenderWindow& window) {
    m_opener(window, m_windowMode, m_windowStyle);
    // Back from the full screen, the window stands where the player last had it.
    if (m_placeBefore && window.isOpen())
        window.setPosition(*m_placeBefore);
    else
        WindowPlacement::centre(window);
    m_fullscreen = false;
    fit(window);
}

void FullscreenSwitch::toggle(sf::RenderWindow& window) {
    if (m_fullscreen) {
        open(window);
        return;
    }
    // The desktop's own mode: no display change, the scene is scaled into it. A desktop that
    // offers no full-screen mode at all keeps the window as it is.
    if (sf::VideoMode::getFullscreenModes().empty())
        return;
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    if (window.isOpen())
        m_placeBefore = window.getPosition();
    m_opener(window, desktop, sf::Style::Fullscreen);
    if (!window.isOpen() || window.getSize().x == 0 || window.getSize().y == 0) {
        open(window);
        return;
    }
    m_fullscreen = true;
    fit(window);
}

void FullscreenSwitch::fit(sf::RenderWindow& window) const {
    window.setView(m_view.viewFor(window.getSize()));
}

sf::Vector2i FullscreenSwitch::toScene(const sf::RenderWindow& window, sf::Vector2i pixel) const {
    return m_view.toScenePixel(pixel, window.getSize());
}

sf::Event FullscreenSwitch::inScene(const sf::RenderWindow& window, sf::Event event) const {
    if (event.type == sf::Event::MouseButtonPressed || event.type == sf::Event::MouseButtonReleased) {
        const sf::Vector2i p = toScene(window, {event.mouseButton.x, event.mouseButton.y});
        event.mouseButton.x = p.x;
        event.mouseButton.y = p.y;
    } else if (event.type == sf::Event::MouseMoved) {
        const sf::Vector2i p = toScene(window, {event.mouseMove.x, event.mouseMove.y});
        event.mouseMove.x = p.x;
        event.mouseMove.y = p.y;
    }
    return event;
}

} // namespace kit
