#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

namespace kit {

// A game's scene of fixed size shown in a window of any size: scaled as large as fits, the
// same factor both ways, centred, the rest left black. A pixel of the window maps back to the
// point of the scene under it; a pixel in a bar maps to a point outside the scene.
class LetterboxView {
public:
    explicit LetterboxView(sf::Vector2u scene);

    // The view to draw the scene with in a window of this size.
    sf::View viewFor(sf::Vector2u window) const;

    // Where the scene lands in the window, in whole pixels as the driver is given them.
    sf::IntRect scenePixels(sf::Vector2u window) const;

    // The point of the scene under a window pixel, and the same truncated towards minus
    // infinity to whole scene pixels (what a click test takes).
    sf::Vector2f toScene(sf::Vector2i pixel, sf::Vector2u window) const;
    sf::Vector2i toScenePixel(sf::Vector2i pixel, sf::Vector2u window) const;

    sf::Vector2u scene() const { return m_scene; }

private:
    sf::Vector2u m_scene;
};

} // namespace kit
