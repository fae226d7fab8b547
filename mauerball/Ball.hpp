#pragma once

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Transformable.hpp>

// The one ball. Its position is its centre; it flies at a fixed speed in the direction
// angle (degrees, 0 to the right, 90 down; never normalised, only its cosine and sine count).
class Ball : public sf::Drawable, public sf::Transformable {
public:
    static constexpr float Speed = 250.f;       // pixels per second
    static constexpr float StartAngle = -135.f; // up and to the left
    static const sf::Vector2f StartPosition;    // left of the grid, level with the middle

    Ball();

    // The ball's square: its picture's size around its centre (measured once per run).
    sf::FloatRect getBounds() const;

    // Turns the ball back from the border of rect. Only its centre is clamped into rect, the
    // ball is not pulled fully inside. True when it touched the border.
    bool bounceOffWalls(const sf::FloatRect& rect);

    // Turns the ball off a brick it has just run into: vertically when it comes in steeper
    // than the ball's own diagonal, horizontally when flatter, back on itself on the exact
    // diagonal. A brick the ball overlapped already a second of flight ago is not bounced
    // off. True when it bounced.
    bool bounceOffBrick(sf::FloatRect brick);

    // This frame's travel: speed times dt along angle.
    sf::Vector2f step(float dt) const;

    void playWallSound() { m_wallSound.play(); }
    void playPaddleSound() { m_paddleSound.play(); }
    void playBrickSound() { m_brickSound.play(); }

    float speed = Speed;
    float angle = StartAngle;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    sf::Sprite m_sprite;
    sf::Sound m_wallSound;   // a window edge
    sf::Sound m_paddleSound; // a paddle
    sf::Sound m_brickSound;  // a brick, with the edge's sound
};

// Degrees to radians with the single-precision pi the rules use.
float radians(float degrees);
