#pragma once

#include "ButtonStyle.hpp"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Transformable.hpp>

#include <functional>
#include <list>

namespace kit {

// A push button: a frame with a centred one-line label. It has no hover or pressed look;
// a click is a single test of a position against the frame.
class Button : public sf::Drawable, public sf::Transformable {
public:
    using Callback = std::function<void()>;

    // position is the frame's top-left corner in window pixels. A callback, if given, is run
    // by click() on a hit, before click() returns.
    Button(const sf::String& text, sf::Vector2f position, sf::Vector2f size, const ButtonStyle& style,
           Callback callback = nullptr);

    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    // True when the mouse position lies inside the frame. Only the position counts, truncated
    // to whole pixels, never a rotation or scale.
    bool click(sf::Vector2i mouse);

    const sf::RectangleShape& frame() const { return m_frame; }
    const sf::Text& label() const { return m_label; }

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    sf::RectangleShape m_frame;
    sf::Text m_label;
    std::list<Callback> m_callbacks;
    ButtonStyle::ClickTest m_clickTest;
};

} // namespace kit
