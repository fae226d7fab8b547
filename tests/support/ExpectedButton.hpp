#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>

// A push button as the games' layout describes it, drawn here from its numbers with SFML's own
// shapes and text, so that a picture test holds a game's buttons to what they should look
// like and not to what the kit's Button happens to draw: a frame of the given size at the
// button's corner, its outline outside it, then the label in the font at the program's
// character size, centred across at x = (width - label width) / 2 and placed down at
// y = (height - character size - label top) / 2, both from the button's corner.
struct ExpectedButton {
    // One program's look of all its buttons.
    struct Look {
        unsigned characterSize;
        sf::Color text;
        sf::Color fill;
        sf::Color outline;
        float outlineThickness;
    };
    static const Look Kartenwirt;
    static const Look Mauerball;
    static const Look Wabenfall;
    static const Look Prallduell;

    const char* label; // UTF-8
    sf::Vector2f corner;
    sf::Vector2f size;

    void draw(sf::RenderTarget& target, const Look& look) const;
};
