#pragma once

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Vector2.hpp>

namespace zeigerkunst {

// A small coloured box: the target that wanders over the window, or the box that stands in
// for the hidden pointer. A plain record, copied by value; its position is that of its shape
// (the top-left corner).
struct Box {
    sf::Clock spawnClock;     // time since the box was made
    sf::Clock turnClock;      // time since the box last changed direction
    sf::Vector2f size;        // width and height in pixels, each 15..34
    sf::Vector2f velocity;    // pixels per second, each component -100..99
    sf::RectangleShape shape; // what is drawn, of the box's size and colour
};

// A new box of random size, speed and colour, lying wholly inside the window.
Box makeBox();

// A random opaque colour, each channel 50..254 (drawn blue first, then green, then red).
sf::Color randomBoxColour();

// Moves the box by its velocity over ms milliseconds; after 400 ms on one course it may turn,
// with one chance in five per call. It stops at the window's edges.
void wander(Box& box, float ms);

// The part of the step (dx, dy) that keeps a box at position with the given size inside the
// window.
sf::Vector2f clampStep(sf::Vector2f position, sf::Vector2f size, sf::Vector2f step);

// Whether a click at the mouse position lands on the box, its edges included.
bool hits(const Box& box, sf::Vector2i mouse);

} // namespace zeigerkunst
