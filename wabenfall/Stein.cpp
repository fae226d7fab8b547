#include "Stein.hpp"

#include "Resourcemanager.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

using namespace kit;

namespace wabenfall {

namespace {

// All five at once, the first time a stone is made (on the main thread, while the first
// battle is built), so the tick thread never loads a picture.
const std::array<const sf::Texture*, Colours>& textures() {
    static const std::array<const sf::Texture*, Colours> all = [] {
        std::array<const sf::Texture*, Colours> loaded{};
        for (int colourIndex = 0; colourIndex < Colours; ++colourIndex)
            loaded[colourIndex] =
                &resources().get<sf::Texture>("Grafik/Hexagon" + std::to_string(colourIndex) + "_w.png");
        return loaded;
    }();
    return all;
}

struct Atlas {
    sf::Texture texture;
    sf::Vector2f cell; // the size of one picture in it
};

const Atlas& buildAtlas() {
    static const Atlas built = [] {
        Atlas atlas;
        sf::Vector2u size;
        for (const sf::Texture* texture : textures()) {
            size.x = std::max(size.x, texture->getSize().x);
            size.y = std::max(size.y, texture->getSize().y);
        }
        sf::Image picture;
        picture.create(size.x * Colours, std::max(size.y, 1u), sf::Color::Transparent);
        for (int colourIndex = 0; colourIndex < Colours; ++colourIndex)
            if (textures()[colourIndex]->getSize().x > 0)
                picture.copy(textures()[colourIndex]->copyToImage(), size.x * colourIndex, 0);
        atlas.texture.loadFromImage(picture);
        atlas.cell = sf::Vector2f(static_cast<float>(size.x), static_cast<float>(size.y));
        return atlas;
    }();
    return built;
}

} // namespace

const sf::Texture& Stein::atlas() {
    return buildAtlas().texture;
}

void Stein::corners(sf::Vertex* quad) const {
    const sf::Vector2f z = buildAtlas().cell;
    const sf::Vector2f p = getPosition();
    const float left = z.x * (colour % Colours);
    quad[0] = sf::Vertex(p, sf::Vector2f(left, 0.f));
    quad[1] = sf::Vertex({p.x + z.x, p.y}, sf::Vector2f(left + z.x, 0.f));
    quad[2] = sf::Vertex({p.x + z.x, p.y + z.y}, sf::Vector2f(left + z.x, z.y));
    quad[3] = sf::Vertex({p.x, p.y + z.y}, sf::Vector2f(left, z.y));
}

Stein::Stein(int owner) : Stein(owner, static_cast<std::uint8_t>(std::rand() % Colours)) {}

Stein::Stein(int owner_, std::uint8_t colour_) : colour(colour_), owner(owner_) {
    // The whole picture is the stone; its rectangle is never cut.
    m_sprite.setTexture(*textures()[colour % Colours]);
}

void Stein::loadTextures() {
    buildAtlas();
}

void Stein::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    target.draw(m_sprite, states);
}

} // namespace wabenfall
