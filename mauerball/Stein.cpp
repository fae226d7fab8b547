#include "Stein.hpp"

#include "Resourcemanager.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <stdexcept>

using namespace kit;

namespace mauerball {

namespace {
const char* picture(int kind) {
    switch (kind) {
    case KindF:
        return "Grafik/Stein_F.png";
    case KindP:
        return "Grafik/Stein_P.png";
    case KindN:
        return "Grafik/Stein_N.png";
    default:
        throw std::invalid_argument("no brick of kind " + std::to_string(kind));
    }
}
} // namespace

Stein::Stein(int kind) : m_kind(kind), m_sprite(resources().get<sf::Texture>(picture(kind))) {}

sf::FloatRect Stein::getBounds() const {
    static const sf::Vector2f size(m_sprite.getTexture()->getSize());
    return sf::FloatRect(getPosition(), size);
}

void Stein::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    target.draw(m_sprite, states);
}

} // namespace mauerball
