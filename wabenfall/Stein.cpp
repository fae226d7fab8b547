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
const std::array<const sf::Texture*, Farben>& texturen() {
    static const std::array<const sf::Texture*, Farben> alle = [] {
        std::array<const sf::Texture*, Farben> geladen{};
        for (int farbe = 0; farbe < Farben; ++farbe)
            geladen[farbe] =
                &resources().get<sf::Texture>("Grafik/Hexagon" + std::to_string(farbe) + "_w.png");
        return geladen;
    }();
    return alle;
}

struct Atlas {
    sf::Texture textur;
    sf::Vector2f zelle; // the size of one picture in it
};

const Atlas& atlasBauen() {
    static const Atlas fertig = [] {
        Atlas atlas;
        sf::Vector2u groesse;
        for (const sf::Texture* textur : texturen()) {
            groesse.x = std::max(groesse.x, textur->getSize().x);
            groesse.y = std::max(groesse.y, textur->getSize().y);
        }
        sf::Image bild;
        bild.create(groesse.x * Farben, std::max(groesse.y, 1u), sf::Color::Transparent);
        for (int farbe = 0; farbe < Farben; ++farbe)
            if (texturen()[farbe]->getSize().x > 0)
                bild.copy(texturen()[farbe]->copyToImage(), groesse.x * farbe, 0);
        atlas.textur.loadFromImage(bild);
        atlas.zelle = sf::Vector2f(static_cast<float>(groesse.x), static_cast<float>(groesse.y));
        return atlas;
    }();
    return fertig;
}

} // namespace

const sf::Texture& Stein::atlas() {
    return atlasBauen().textur;
}

void Stein::corners(sf::Vertex* viereck) const {
    const sf::Vector2f z = atlasBauen().zelle;
    const sf::Vector2f p = getPosition();
    const float links = z.x * (colour % Farben);
    viereck[0] = sf::Vertex(p, sf::Vector2f(links, 0.f));
    viereck[1] = sf::Vertex({p.x + z.x, p.y}, sf::Vector2f(links + z.x, 0.f));
    viereck[2] = sf::Vertex({p.x + z.x, p.y + z.y}, sf::Vector2f(links + z.x, z.y));
    viereck[3] = sf::Vertex({p.x, p.y + z.y}, sf::Vector2f(links, z.y));
}

Stein::Stein(int owner) : Stein(owner, static_cast<std::uint8_t>(std::rand() % Farben)) {}

Stein::Stein(int owner_, std::uint8_t colour_) : colour(colour_), owner(owner_) {
    // The whole picture is the stone; its rectangle is never cut.
    m_sprite.setTexture(*texturen()[colour % Farben]);
}

void Stein::loadTextures() {
    atlasBauen();
}

void Stein::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    target.draw(m_sprite, states);
}

} // namespace wabenfall
