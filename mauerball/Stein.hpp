#pragma once

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Transformable.hpp>

namespace mauerball {

// The kinds of brick, as the level files name them.
constexpr int KindF = 1; // never breaks
constexpr int KindP = 2; // worth a point; the level ends when none is left
constexpr int KindN = 3; // costs a point

// One brick of the field: a picture of its kind, standing with its top-left corner at its
// position. Bricks are never moved after they are placed.
class Stein : public sf::Drawable, public sf::Transformable {
public:
    // kind is KindF, KindP or KindN; any other kind throws std::invalid_argument.
    explicit Stein(int kind);

    int kind() const { return m_kind; }

    // The brick's rectangle for the collision rules. Every brick has the same size: that of
    // the first brick picture measured, kept for the whole run.
    sf::FloatRect getBounds() const;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    int m_kind;
    sf::Sprite m_sprite;
};

} // namespace mauerball
