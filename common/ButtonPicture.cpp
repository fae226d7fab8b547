#include "ButtonPicture.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/View.hpp>

#include <cmath>

namespace kit {

namespace {
// What the painted parts cover already stands for itself: its colour carries its coverage.
const sf::BlendMode Premultiplied(sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha);
} // namespace

ButtonPicture::ButtonPicture(const Button& button, unsigned antialiasing)
    : m_button(button), m_antialiasing(antialiasing) {}

void ButtonPicture::paint() {
    if (m_tried)
        return;
    m_tried = true;
    const Button& button = m_button;
    // Everything the button paints, its outline and an overhanging label included, in whole
    // pixels: the picture then stands on the window's pixel grid as the button does.
    sf::FloatRect bounds = button.getTransform().transformRect(button.frame().getGlobalBounds());
    const sf::FloatRect label = button.getTransform().transformRect(button.label().getGlobalBounds());
    const float left = std::floor(std::min(bounds.left, label.left));
    const float top = std::floor(std::min(bounds.top, label.top));
    const float right = std::ceil(std::max(bounds.left + bounds.width, label.left + label.width));
    const float bottom = std::ceil(std::max(bounds.top + bounds.height, label.top + label.height));
    const sf::Vector2u size(static_cast<unsigned>(right - left), static_cast<unsigned>(bottom - top));
    if (size.x == 0 || size.y == 0 ||
        !m_canvas.create(size.x, size.y, sf::ContextSettings(0, 0, m_antialiasing)))
        return;

    // Painted onto nothing (transparent black), the parts leave colour times coverage.
    m_canvas.setView(sf::View(sf::FloatRect(left, top, right - left, bottom - top)));
    m_canvas.clear(sf::Color::Transparent);
    m_canvas.draw(button);
    m_canvas.display();
    m_picture.setTexture(m_canvas.getTexture(), true);
    m_picture.setPosition(left, top);
    m_painted = true;
}

void ButtonPicture::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    if (!m_painted) {
        target.draw(m_button, states);
        return;
    }
    states.blendMode = Premultiplied;
    target.draw(m_picture, states);
}

} // namespace kit
