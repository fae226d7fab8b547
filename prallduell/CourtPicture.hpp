#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace sf {
class RenderTarget;
}

namespace prallduell {

// The court as a target shows it, pixel by pixel, read back from the renderer that draws it:
// what the balls' layer takes in where nothing else lies on the court. It is drawn and read
// again only when the court, the target's size or its view change.
class CourtPicture {
public:
    // Makes sure the pixels are the court's as the target would show it now; false where they
    // cannot be had.
    bool see(const sf::RenderTarget& target, const sf::Sprite& court);
    // Row by row from the top, four bytes a pixel (red, green, blue, alpha), the target's size.
    const std::uint8_t* pixels() const { return m_pixels.data(); }
    // The same as a texture, a texel a pixel of the target.
    const sf::Texture& texture() const { return m_texture; }

private:
    // What the pixels were got from.
    struct Seen {
        const sf::Texture* texture = nullptr;
        unsigned id = 0; // the renderer's name for the texture, so a new one at an old address is seen
        sf::Vector2u textureSize, size;
        sf::IntRect rect, viewport;
        sf::Color colour;
        std::array<float, 16> court{}, view{}; // the court's transform and the view's
        bool operator==(const Seen& other) const;
    };

    Seen m_seen;
    std::vector<std::uint8_t> m_pixels;
    sf::Texture m_texture;
};

} // namespace prallduell
