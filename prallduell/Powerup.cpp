#include "Powerup.hpp"

#include "ChannelBank.hpp"
#include "Resourcemanager.hpp"

#include <SFML/Graphics/Texture.hpp>

#include <cstdlib>
#include <string>

using namespace kit;

namespace prallduell {

namespace {
const char* const DongPath = "Sound/Dong.wav";
constexpr int Rows = 575; // its corner lies 0..574 down...
constexpr int Left = 200; // ...and 200..599 across
constexpr int Columns = 400;
constexpr int Kinds = 4;
} // namespace

Powerup::Powerup() : m_dong(resources().get<sf::SoundBuffer>(DongPath)) {}

void Powerup::place(sf::Vector2f position, int kind) {
    m_active = true;
    setPosition(position);
    m_kind = kind;
    // The four pictures share one size, so the first one's rectangle fits them all.
    setTexture(resources().get<sf::Texture>("Grafik/PU" + std::to_string(kind + 1) + ".png"));
    m_lifeClock.restart();
}

int Powerup::step(std::vector<Ball>& balls) {
    if (!m_active && std::rand() % PlacingChance == 0) {
        const int y = std::rand() % Rows;
        const int x = std::rand() % Columns + Left;
        const int kind = std::rand() % Kinds;
        place(sf::Vector2f(static_cast<float>(x), static_cast<float>(y)), kind);
    }
    if (!m_active)
        return Nothing;
    // Expired, but a ball that touches it in this very frame still takes it.
    if (m_lifeClock.getElapsedTime().asMilliseconds() >= LifeMs)
        m_active = false;

    const sf::Vector2f p = getPosition();
    for (Ball& ball : balls) {
        const sf::FloatRect box = ball.getGlobalBounds();
        const bool touches = box.left + box.width >= p.x && box.top + box.height >= p.y &&
                             p.x + Size >= box.left && p.y + Size >= box.top;
        if (!touches)
            continue;
        m_active = false;
        playSound(m_dong, DongPath);
        switch (m_kind) {
        case Jam:
            return p.x >= Middle ? JamRight : JamLeft;
        case Reverse:
            // Every ball on the square turns, each with its own dong.
            ball.velocity = -ball.velocity;
            break;
        default:
            return m_kind;
        }
    }
    return Nothing;
}

} // namespace prallduell
