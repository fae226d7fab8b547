#pragma once

#include <SFML/Graphics/Color.hpp>

namespace kit {

// How the buttons of one program look and how they are hit.
struct ButtonStyle {
    enum class ClickTest {
        Strict,   // the frame's first and last pixel rows and columns do not count
        Inclusive // every pixel of the frame counts, its edges included
    };

    unsigned characterSize;
    sf::Color textColor;
    sf::Color fillColor;
    sf::Color outlineColor;
    float outlineThickness;
    ClickTest clickTest;

    // Each program gives all its buttons one of these.
    static ButtonStyle kartenwirt() {
        return {30,  sf::Color::White, sf::Color::Transparent, sf::Color(255, 255, 255, 80),
                8.f, ClickTest::Strict};
    }
    // The brick game's frame keeps the shape's own outline colour, opaque white.
    static ButtonStyle mauerball() {
        return {35,  sf::Color(50, 40, 240), sf::Color(60, 50, 220, 160), sf::Color::White,
                5.f, ClickTest::Strict};
    }
    static ButtonStyle wabenfall() {
        return {20,  sf::Color::White, sf::Color::Transparent, sf::Color(255, 255, 255, 155),
                4.f, ClickTest::Strict};
    }
    static ButtonStyle prallduell() {
        return {30,  sf::Color::White,    sf::Color::Transparent, sf::Color(255, 255, 255, 80),
                7.f, ClickTest::Inclusive};
    }
};

} // namespace kit
