#pragma once

#include "Ball.hpp"
#include "PausableClock.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <vector>

namespace prallduell {

// The one power-up of the field: now and then it shows up at a random place with one of four
// pictures, and stays ten seconds unless a ball runs into it first. The ball that touches it
// jams a paddle, turns round, or slows or speeds up every ball for a while; the match loop
// carries out what the step returns.
class Powerup : public sf::Sprite {
public:
    // What collecting it does, by kind.
    enum Kind : int {
        Jam = 0,     // jams the paddle on the side it lies on
        Reverse = 1, // turns every ball that touches it round
        Slow = 2,    // half speed for every ball
        Fast = 3     // one and a half times the speed
    };
    // Results of step().
    static constexpr int JamLeft = 0;
    static constexpr int JamRight = 1;
    static constexpr int Slowed = 2;
    static constexpr int Hurried = 3;
    static constexpr int Nothing = 99;

    static constexpr float Size = 40.f;       // the square a ball must touch, whatever the picture
    static constexpr float Middle = 387.5f;   // a jam left of this takes the left paddle
    static constexpr int LifeMs = 10000;      // how long it stays when nobody takes it
    static constexpr int PlacingChance = 100; // one frame in this many places it

    Powerup();

    // One frame of a running match: perhaps place it, let it expire, then test it against the
    // balls. Returns what the match loop must do, Nothing if nothing happened.
    int step(std::vector<Ball>& balls);

    // Shows it with its kind's picture, its square's corner at position, and starts its life.
    void place(sf::Vector2f position, int kind);

    // A paused match holds its lifetime where it stands.
    void pause() { m_lifeClock.pause(); }
    void resume() { m_lifeClock.resume(); }

    bool active() const { return m_active; }
    int kind() const { return m_kind; }

private:
    kit::PausableClock m_lifeClock; // since it was placed
    int m_kind = Jam;
    sf::Sound m_dong;
    bool m_active = false;
};

} // namespace prallduell
