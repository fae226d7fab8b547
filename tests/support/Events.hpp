#pragma once

#include <SFML/Window/Event.hpp>

// The events a player's hand makes, built as SFML delivers them, for the tests that feed a
// game's or a window's event handler directly.

// A key pressed, without modifiers.
inline sf::Event keyPressed(sf::Keyboard::Key code) {
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = code;
    return event;
}

// The left mouse button pressed, or released, at a window pixel.
inline sf::Event mouseButton(sf::Event::EventType type, int x, int y) {
    sf::Event event{};
    event.type = type;
    event.mouseButton.button = sf::Mouse::Left;
    event.mouseButton.x = x;
    event.mouseButton.y = y;
    return event;
}
inline sf::Event mousePressed(int x, int y) {
    return mouseButton(sf::Event::MouseButtonPressed, x, y);
}
inline sf::Event mouseReleased(int x, int y) {
    return mouseButton(sf::Event::MouseButtonReleased, x, y);
}

// An event that carries nothing but its type: the focus lost or gained, the close box.
inline sf::Event eventOf(sf::Event::EventType type) {
    sf::Event event{};
    event.type = type;
    return event;
}
