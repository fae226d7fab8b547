#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <cstddef>
#include <vector>

namespace prallduell {

// One ball of the duel: it flies by its velocity, bounces off the top and bottom of the field,
// off the paddles and off the back walls, changes the scores and sounds at every bounce, and
// grows faster with each. In the wobbling variants it also spins about its corner, so its box,
// and with it its bounces, turn irregular.
class Ball : public sf::Sprite {
public:
    // A ball at a random place in the middle of the field, flying diagonally in a random one
    // of the four directions, one unit per component (two in the hard game).
    Ball();

    // One frame: bounces against the paddles' rectangles (window pixels), the speed-up, then
    // the move over elapsedMs milliseconds. balls is the number of balls in play.
    void step(const sf::FloatRect& leftPaddle, const sf::FloatRect& rightPaddle, std::size_t balls,
              unsigned elapsedMs);

    // Units per sixtieth of a second, at speedFactor 1 one unit is 1.5 pixels. Negative x
    // heads for the left back wall.
    sf::Vector2f velocity;

private:
    void sound(const char* path) const;
    void speedUp(std::size_t balls);
    void keepInField();

    unsigned m_channel; // where its bounces sound
};

// In the multi-ball variants a ball that has grown fast is slowed to a fifth, and a new ball
// joins just before it in the line. The new balls are not looked at in the same pass.
void splitBalls(std::vector<Ball>& balls);

} // namespace prallduell
