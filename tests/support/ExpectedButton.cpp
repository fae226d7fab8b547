#include "ExpectedButton.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstring>
#include <stdexcept>
#include <string>

const ExpectedButton::Look ExpectedButton::Kartenwirt{30, sf::Color::White, sf::Color::Transparent,
                                                      sf::Color(255, 255, 255, 80), 8.f};
// The brick game never sets the outline's colour: a shape's own, opaque white.
const ExpectedButton::Look ExpectedButton::Mauerball{35, sf::Color(50, 40, 240, 255),
                                                     sf::Color(60, 50, 220, 160), sf::Color::White, 5.f};
const ExpectedButton::Look ExpectedButton::Wabenfall{20, sf::Color::White, sf::Color::Transparent,
                                                     sf::Color(255, 255, 255, 155), 4.f};
const ExpectedButton::Look ExpectedButton::Prallduell{30, sf::Color::White, sf::Color::Transparent,
                                                      sf::Color(255, 255, 255, 80), 7.f};

namespace {

// The games' one font, read from the checkout, not through a game's cache.
const sf::Font& font() {
    static sf::Font font;
    static const bool loaded = font.loadFromFile(std::string(TEST_SOURCE_DIR) + "/Daten/Fonts/sansation.ttf");
    if (!loaded)
        throw std::runtime_error("Knopfbild: the games' font cannot be read");
    return font;
}

} // namespace

void ExpectedButton::draw(sf::RenderTarget& target, const Look& look) const {
    sf::RectangleShape frame(size);
    frame.setPosition(corner);
    frame.setFillColor(look.fill);
    frame.setOutlineColor(look.outline);
    frame.setOutlineThickness(look.outlineThickness);
    target.draw(frame);

    sf::Text text(sf::String::fromUtf8(label, label + std::strlen(label)), font(), 30);
    text.setCharacterSize(look.characterSize);
    text.setFillColor(look.text);
    const float c = static_cast<float>(look.characterSize);
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setPosition(corner.x + (size.x - bounds.width) * 0.5f, corner.y + (size.y - c - bounds.top) * 0.5f);
    target.draw(text);
}
