#include "Button.hpp"

#include "Resourcemanager.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

namespace kit {

Button::Button(const sf::String& text, sf::Vector2f position, sf::Vector2f size, const ButtonStyle& style,
               Callback callback)
    : m_frame(sf::Vector2f(0.f, 0.f)), m_label(text, resources().get<sf::Font>("../Fonts/sansation.ttf"), 30),
      m_clickTest(style.clickTest) {
    setPosition(position);
    if (callback)
        m_callbacks.push_back(std::move(callback));

    m_label.setCharacterSize(style.characterSize);
    m_label.setFillColor(style.textColor);

    // Centred horizontally; vertically by the character size, which keeps labels with and
    // without descenders on one line. A label wider than the frame overhangs both sides.
    const float c = static_cast<float>(m_label.getCharacterSize());
    const sf::FloatRect bounds = m_label.getLocalBounds();
    m_label.setPosition((size.x - bounds.width) * 0.5f, (size.y - c - bounds.top) * 0.5f);

    m_frame = sf::RectangleShape(size);
    m_frame.setFillColor(style.fillColor);
    m_frame.setOutlineColor(style.outlineColor);
    m_frame.setOutlineThickness(style.outlineThickness);
}

bool Button::click(sf::Vector2i mouse) {
    const int dxi = mouse.x - static_cast<int>(getPosition().x);
    const int dyi = mouse.y - static_cast<int>(getPosition().y);

    bool inside;
    if (m_clickTest == ButtonStyle::ClickTest::Inclusive) {
        const sf::Vector2f size = m_frame.getSize();
        inside = 0 <= dxi && dxi <= static_cast<int>(size.x) && 0 <= dyi && dyi <= static_cast<int>(size.y);
    } else {
        // The outline lies outside the rectangle and is never clickable; the border pixels
        // themselves do not count either.
        const float dx = static_cast<float>(dxi);
        const float dy = static_cast<float>(dyi);
        const sf::Vector2f p0 = m_frame.getPoint(0);
        const sf::Vector2f p2 = m_frame.getPoint(2);
        inside = p0.x < dx && dx < p2.x && p0.y < dy && dy < p2.y;
    }

    if (inside)
        for (auto& callback : m_callbacks)
            callback();
    return inside;
}

void Button::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    target.draw(m_frame, states);
    target.draw(m_label, states);
}

} // namespace kit
