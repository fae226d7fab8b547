#pragma once

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Transformable.hpp>

#include <functional>
#include <list>

namespace kit {

// A two-state switch: an 18 x 18 square, a white check mark while it is on, and a label to
// its right or its left. A click inside the square flips it and tells every callback the new
// state. The callbacks also hear the initial state once, at construction, so that a program
// can let its boxes apply their starting settings.
class CheckBox : public sf::Drawable, public sf::Transformable {
public:
    // Where the label stands. With LabelRight the position is the square's top-left corner,
    // with any other value the square's top-right corner.
    static constexpr int LabelLeft = 1;
    static constexpr int LabelRight = 2;

    static constexpr float SquareSize = 18.f;

    CheckBox(const sf::String& text, sf::Vector2f position, std::function<void(bool)> callback, int alignment,
             bool checked);

    CheckBox(const CheckBox&) = delete;
    CheckBox& operator=(const CheckBox&) = delete;

    // Flips the box when the mouse position lies strictly inside the square. The label is
    // not clickable.
    void click(sf::Vector2i mouse);

    // Flips the box as a click would, for a program that switches it by a key.
    void toggle();

    void addCallback(std::function<void(bool)> callback);

    bool checked = false;

    const sf::Text& label() const { return m_label; }
    const sf::RectangleShape& square() const { return m_square; }

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void tellCallbacks();

    sf::Text m_label;
    sf::RectangleShape m_square;
    sf::ConvexShape m_shortStroke;
    sf::ConvexShape m_longStroke;

public:
    std::list<std::function<void(const bool&)>> callbacks;
};

} // namespace kit
