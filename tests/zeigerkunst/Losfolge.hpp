#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstdlib>

namespace zeigerkunst {

// What the next numbers of the C library's sequence make of a box, worked out here in the
// trainer's order of draws, without its own box maker: velocity x then y, height then width,
// blue, green and red, then y and x.
struct DrawnBox {
    sf::Vector2f velocity;
    sf::Vector2f size;
    sf::Color colour;
    sf::Vector2f position;
};

// Blue, green, red, each 50..254; opaque.
inline sf::Color nextDrawnColour() {
    const int blue = std::rand() % 205 + 50;
    const int green = std::rand() % 205 + 50;
    const int red = std::rand() % 205 + 50;
    return sf::Color(static_cast<sf::Uint8>(red), static_cast<sf::Uint8>(green),
                     static_cast<sf::Uint8>(blue));
}

inline DrawnBox nextDrawnBox() {
    DrawnBox box;
    const int vx = std::rand() % 200 - 100;
    const int vy = std::rand() % 200 - 100;
    box.velocity = sf::Vector2f(static_cast<float>(vx), static_cast<float>(vy));
    const int height = std::rand() % 20 + 15;
    const int width = std::rand() % 20 + 15;
    box.size = sf::Vector2f(static_cast<float>(width), static_cast<float>(height));
    box.colour = nextDrawnColour();
    const int y = std::rand() % (600 - height);
    const int x = std::rand() % (800 - width);
    box.position = sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
    return box;
}

} // namespace zeigerkunst
