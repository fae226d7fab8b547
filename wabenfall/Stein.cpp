#include "Stein.hpp"

#include "Resourcemanager.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <array>
#include <cstdlib>
#include <string>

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

} // namespace

Stein::Stein(int owner) : Stein(owner, static_cast<std::uint8_t>(std::rand() % Farben)) {}

Stein::Stein(int owner_, std::uint8_t colour_) : colour(colour_), owner(owner_) {
    // The whole picture is the stone; its rectangle is never cut.
    m_sprite.setTexture(*texturen()[colour % Farben]);
}

void Stein::texturenLaden() {
    texturen();
}

void Stein::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    target.draw(m_sprite, states);
}
