#include "Ball.hpp"

#include "Resourcemanager.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <cmath>

using namespace kit;

namespace mauerball {

namespace {
const float Pi = 3.1415927f;
// Pixels per second along an axis below which the ball counts as flying parallel to it: the
// cosine of 90 degrees in single precision is not quite 0.
const float Still = 1e-3f;

const sf::Texture& ballPicture() {
    return resources().get<sf::Texture>("Grafik/Ball.png");
}

// The picture's size, taken once for the run.
sf::Vector2f ballSize() {
    static const sf::Vector2f size(ballPicture().getSize());
    return size;
}
sf::Vector2f centreOf(const sf::FloatRect& r) {
    return sf::Vector2f(r.left + r.width * 0.5f, r.top + r.height * 0.5f);
}
} // namespace

const sf::Vector2f Ball::StartPosition(75.f, 384.f);

float radians(float degrees) {
    return degrees * Pi / 180.f;
}

Ball::Ball()
    : m_sprite(ballPicture()), m_wallSound(resources().get<sf::SoundBuffer>("Sound/Wand.wav")),
      m_paddleSound(resources().get<sf::SoundBuffer>("Sound/Schlaeger.wav")),
      m_brickSound(resources().get<sf::SoundBuffer>("Sound/Wand.wav")) {
    setPosition(StartPosition);
    const sf::Vector2f size(ballPicture().getSize());
    setOrigin(size.x * 0.5f, size.y * 0.5f);
}

sf::FloatRect Ball::getBounds() const {
    return sf::FloatRect(getPosition() - getOrigin(), ballSize());
}

sf::Vector2f Ball::step(float dt) const {
    const float a = radians(angle);
    return sf::Vector2f(std::cos(a) * speed * dt, std::sin(a) * speed * dt);
}

bool Ball::bounceOffWalls(const sf::FloatRect& rect) {
    static const float half = ballSize().x * 0.5f;
    const sf::Vector2f v = step(1.f);
    sf::Vector2f p = getPosition();
    bool touched = false;
    // An edge turns the ball only while it flies into it: once turned it flies out, however
    // far it still sticks out in a short frame, and is not turned back into the wall.
    if ((rect.top > p.y - half && v.y < -Still) || (p.y + half > rect.top + rect.height && v.y > Still)) {
        angle = 360.f - angle;
        p.y = std::max(std::min(p.y, rect.top + rect.height), rect.top);
        setPosition(p);
        touched = true;
    }
    if ((rect.left > p.x - half && v.x < -Still) || (p.x + half > rect.left + rect.width && v.x > Still)) {
        angle = 180.f - angle;
        p.x = std::max(std::min(p.x, rect.left + rect.width), rect.left);
        setPosition(p);
        return true;
    }
    return touched;
}

bool Ball::bounceOffBrick(sf::FloatRect brick) {
    const sf::FloatRect b = getBounds();
    const sf::Vector2f second = step(1.f); // a whole second of travel
    const sf::FloatRect before(b.left - second.x, b.top - second.y, b.width, b.height);
    if (before.intersects(brick) || !b.intersects(brick))
        return false;
    const float tx = std::abs(b.width / second.x); // infinite for a vertical flight
    const float ty = std::abs(b.height / second.y);
    // The steepness picks what turns; a course is turned only while it leads into the brick,
    // seen from the centres. A ball turned a frame ago and still inside then flies out
    // instead of turning each frame and crawling on through the brick.
    const sf::Vector2f towards = centreOf(brick) - centreOf(b);
    const bool turnY = tx >= ty && second.y * towards.y > 0.f && std::abs(second.y) > Still;
    const bool turnX = ty >= tx && second.x * towards.x > 0.f && std::abs(second.x) > Still;
    if (!turnY && !turnX)
        return false;
    if (turnY)
        angle = 360.f - angle;
    if (turnX)
        angle = 180.f - angle;
    return true;
}

void Ball::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    target.draw(m_sprite, states);
}

} // namespace mauerball
