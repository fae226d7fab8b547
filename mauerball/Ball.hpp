#pragma once

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Transformable.hpp>

namespace mauerball {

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

    // Turns the ball back from the border of rect where it flies into it; a ball already
    // flying back in is left alone, however far it still sticks out. Only its centre is
    // clamped into rect, the ball is not pulled fully inside. True when it was turned.
    bool bounceOffWalls(const sf::FloatRect& rect);

    // Turns the ball off a brick it has just run into: vertically when it comes in steeper
    // than the ball's own diagonal, horizontally when flatter, back on itself on the exact
    // diagonal; each only while that part of its course leads into the brick, so a ball
    // turned once flies out. A brick the ball overlapped already a second of flight ago is
    // not bounced off. True when it bounced.
    bool bounceOffBrick(sf::FloatRect brick);

    // This frame's travel: speed times dt along angle.
    sf::Vector2f step(float dt) const;

    void playWallSound() { play(m_wallSound, m_played.wall); }
    void playPaddleSound() { play(m_paddleSound, m_played.paddle); }
    void playBrickSound() { play(m_brickSound, m_played.brick); }

    // How often each sound has been started, so a contact's sound can be told from the others.
    struct Played {
        unsigned wall = 0;
        unsigned paddle = 0;
        unsigned brick = 0;
    };
    const Played& played() const { return m_played; }
    const sf::Sound& wallSound() const { return m_wallSound; }
    const sf::Sound& paddleSound() const { return m_paddleSound; }
    const sf::Sound& brickSound() const { return m_brickSound; }

    float speed = Speed;
    float angle = StartAngle;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    static void play(sf::Sound& sound, unsigned& count) {
        sound.play();
        ++count;
    }

    sf::Sprite m_sprite;
    sf::Sound m_wallSound;   // a window edge
    sf::Sound m_paddleSound; // a paddle
    sf::Sound m_brickSound;  // a brick, with the edge's sound
    Played m_played;
};

// Degrees to radians with the single-precision pi the rules use.
float radians(float degrees);

} // namespace mauerball
