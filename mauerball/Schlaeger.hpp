#pragma once

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Transformable.hpp>

namespace mauerball {

// One of the four paddles. Its picture stands upright (thickness x length); the top and
// bottom paddles are turned by 90 and 270 degrees to lie flat. Its position is its centre.
class Schläger : public sf::Drawable, public sf::Transformable {
public:
    static constexpr float SpeedLimit = 275.f; // pixels per second, on each axis on its own

    Schläger();

    // The paddle's picture size, thickness x length (measured once per run).
    static sf::Vector2u pictureSize();

    // The rectangle of the turned paddle: lying flat at exactly 90 or 270 degrees.
    sf::FloatRect getBounds() const;

    // Glides toward the target, no further than the speed limit allows in dt on each axis.
    void moveTowards(float targetX, float targetY, float dt);

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    sf::Sprite m_sprite;
};

} // namespace mauerball
