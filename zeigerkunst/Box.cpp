#include "Box.hpp"

#include <algorithm>
#include <cstdlib>

namespace zeigerkunst {

namespace {
const float WindowWidth = 800.f; // the boxes live inside the 800 x 600 window
const float WindowHeight = 600.f;
const int SpeedRange = 200; // velocity components are drawn from -100..99 pixels per second
const int SpeedOffset = 100;
const int SizeRange = 20; // widths and heights are drawn from 15..34 pixels
const int SizeMinimum = 15;
const int ChannelRange = 205; // colour channels are drawn from 50..254, never too dark
const int ChannelMinimum = 50;
const int CourseMs = 400;          // a box keeps its course at least this long
const int TurnOdds = 5;            // after that it turns with one chance in this many per frame
const float SecondsPerMs = 0.001f; // velocities are per second, frame times in milliseconds

float randomSpeed() {
    return static_cast<float>(std::rand() % SpeedRange - SpeedOffset);
}

sf::Uint8 randomChannel() {
    return static_cast<sf::Uint8>(std::rand() % ChannelRange + ChannelMinimum);
}
} // namespace

sf::Color randomBoxColour() {
    const sf::Uint8 blue = randomChannel();
    const sf::Uint8 green = randomChannel();
    const sf::Uint8 red = randomChannel();
    return sf::Color(red, green, blue, 255);
}

Box makeBox() {
    Box box;
    box.size = sf::Vector2f(0.f, 0.f);
    box.shape = sf::RectangleShape(box.size);
    box.velocity.x = randomSpeed();
    box.velocity.y = randomSpeed();
    box.spawnClock.restart();
    const int height = std::rand() % SizeRange + SizeMinimum;
    const int width = std::rand() % SizeRange + SizeMinimum;
    box.size = sf::Vector2f(static_cast<float>(width), static_cast<float>(height));
    box.shape = sf::RectangleShape(box.size);
    box.shape.setFillColor(randomBoxColour());
    const int y = std::rand() % (static_cast<int>(WindowHeight) - height);
    const int x = std::rand() % (static_cast<int>(WindowWidth) - width);
    box.shape.setPosition(static_cast<float>(x), static_cast<float>(y));
    return box;
}

sf::Vector2f clampStep(sf::Vector2f position, sf::Vector2f size, sf::Vector2f step) {
    return sf::Vector2f(std::min(std::max(step.x, -position.x), WindowWidth - (position.x + size.x)),
                        std::min(std::max(step.y, -position.y), WindowHeight - (position.y + size.y)));
}

void wander(Box& box, float ms) {
    // The chance is only drawn once the course is old enough, so a young box takes nothing
    // from the random sequence.
    if (box.turnClock.getElapsedTime().asMilliseconds() > CourseMs && std::rand() % TurnOdds == 0) {
        box.velocity.x = randomSpeed();
        box.velocity.y = randomSpeed();
        box.turnClock.restart();
    }
    const sf::Vector2f step(box.velocity.x * SecondsPerMs * ms, box.velocity.y * SecondsPerMs * ms);
    box.shape.move(clampStep(box.shape.getPosition(), box.size, step));
}

bool hits(const Box& box, sf::Vector2i mouse) {
    const sf::Vector2f corner = box.shape.getPosition();
    const float mx = static_cast<float>(mouse.x);
    const float my = static_cast<float>(mouse.y);
    return corner.x <= mx && mx <= corner.x + box.size.x && corner.y <= my && my <= corner.y + box.size.y;
}

} // namespace zeigerkunst
