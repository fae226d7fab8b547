#include "Knopfbild.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstring>
#include <stdexcept>
#include <string>

const Knopfbild::Art Knopfbild::Kartenwirt{30, sf::Color::White, sf::Color::Transparent,
                                           sf::Color(255, 255, 255, 80), 8.f};
// The brick game never sets the outline's colour: a shape's own, opaque white.
const Knopfbild::Art Knopfbild::Mauerball{35, sf::Color(50, 40, 240, 255), sf::Color(60, 50, 220, 160),
                                          sf::Color::White, 5.f};
const Knopfbild::Art Knopfbild::Wabenfall{20, sf::Color::White, sf::Color::Transparent,
                                          sf::Color(255, 255, 255, 155), 4.f};
const Knopfbild::Art Knopfbild::Prallduell{30, sf::Color::White, sf::Color::Transparent,
                                           sf::Color(255, 255, 255, 80), 7.f};

namespace {

// The games' one font, read from the checkout, not through a game's cache.
const sf::Font& schrift() {
    static sf::Font font;
    static const bool geladen =
        font.loadFromFile(std::string(TEST_SOURCE_DIR) + "/Daten/Fonts/sansation.ttf");
    if (!geladen)
        throw std::runtime_error("Knopfbild: the games' font cannot be read");
    return font;
}

} // namespace

void Knopfbild::draw(sf::RenderTarget& target, const Art& art) const {
    sf::RectangleShape frame(size);
    frame.setPosition(corner);
    frame.setFillColor(art.fill);
    frame.setOutlineColor(art.outline);
    frame.setOutlineThickness(art.outlineThickness);
    target.draw(frame);

    sf::Text text(sf::String::fromUtf8(label, label + std::strlen(label)), schrift(), 30);
    text.setCharacterSize(art.characterSize);
    text.setFillColor(art.text);
    const float c = static_cast<float>(art.characterSize);
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setPosition(corner.x + (size.x - bounds.width) * 0.5f, corner.y + (size.y - c - bounds.top) * 0.5f);
    target.draw(text);
}
