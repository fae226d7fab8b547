#include "Schlaeger.hpp"

#include "Resourcemanager.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>

using namespace kit;

namespace mauerball {

namespace {
const sf::Texture& paddlePicture() {
    return resources().get<sf::Texture>("Grafik/Schlaeger.png");
}
} // namespace

Schläger::Schläger() : m_sprite(paddlePicture()) {
    const sf::Vector2u size = paddlePicture().getSize();
    setOrigin(static_cast<float>(size.x / 2), static_cast<float>(size.y / 2));
}

sf::Vector2u Schläger::pictureSize() {
    static const sf::Vector2u size = paddlePicture().getSize();
    return size;
}

sf::FloatRect Schläger::getBounds() const {
    const sf::Vector2f size(pictureSize());
    const float w = size.x;
    const float h = size.y;
    const sf::Vector2f p = getPosition();
    const float rotation = getRotation();
    if (rotation == 90.f || rotation == 270.f)
        return sf::FloatRect(p.x - h * 0.5f, p.y - w * 0.5f, h, w);
    return sf::FloatRect(p.x - w * 0.5f, p.y - h * 0.5f, w, h);
}

void Schläger::moveTowards(float targetX, float targetY, float dt) {
    const float limit = SpeedLimit * dt;
    const sf::Vector2f p = getPosition();
    const float dx = std::clamp(targetX - p.x, -limit, limit);
    const float dy = std::clamp(targetY - p.y, -limit, limit);
    move(dx, dy);
}

void Schläger::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    target.draw(m_sprite, states);
}

} // namespace mauerball
