#include "CheckBox.hpp"

#include "Resourcemanager.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cmath>

namespace kit {

namespace {

const sf::Color SquareOutline(255, 255, 255, 155);
const float SquareOutlineThickness = 2.f;
const unsigned LabelCharacterSize = 20;
const float LabelGap = 5.f; // between a left-hand label and the square
const float LabelRightX = 23.f;

void setPoints(sf::ConvexShape& shape, std::initializer_list<sf::Vector2f> points) {
    shape.setPointCount(points.size());
    std::size_t i = 0;
    for (const auto& point : points)
        shape.setPoint(i++, point);
    shape.setFillColor(sf::Color::White);
    shape.setOutlineThickness(0.f);
}

} // namespace

CheckBox::CheckBox(const sf::String& text, sf::Vector2f position, std::function<void(bool)> callback,
                   int alignment, bool checkedAtStart)
    : checked(checkedAtStart), m_label(text, resources().get<sf::Font>("../Fonts/sansation.ttf"), 30),
      m_square(sf::Vector2f(0.f, 0.f)), m_shortStroke(0), m_longStroke(0) {
    setPosition(position);
    addCallback(std::move(callback));

    m_label.setFillColor(sf::Color::White);
    m_label.setCharacterSize(LabelCharacterSize);

    // The mark runs from the square's left edge to its top-right corner.
    setPoints(m_shortStroke, {{0.f, 7.f}, {0.f, 10.f}, {7.5f, 18.f}, {10.5f, 17.f}});
    setPoints(m_longStroke, {{7.5f, 17.f}, {10.5f, 18.f}, {18.f, 2.f}, {18.f, 0.f}, {16.f, 0.f}});

    m_square.setSize(sf::Vector2f(SquareSize, SquareSize));
    m_square.setOutlineColor(SquareOutline);
    m_square.setFillColor(sf::Color::Transparent);
    m_square.setOutlineThickness(SquareOutlineThickness);

    const float c = static_cast<float>(m_label.getCharacterSize());
    const sf::FloatRect bounds = m_label.getLocalBounds();
    const float y = std::trunc((SquareSize - c - bounds.top) * 0.5f);
    if (alignment == LabelRight) {
        m_label.setPosition(LabelRightX, y);
    } else {
        move(-SquareSize, 0.f);
        m_label.setPosition(-bounds.width - LabelGap, y);
    }

    tellCallbacks();
}

void CheckBox::addCallback(std::function<void(bool)> callback) {
    callbacks.emplace_back(std::move(callback));
}

void CheckBox::click(sf::Vector2i mouse) {
    const int dx = mouse.x - static_cast<int>(getPosition().x);
    const int dy = mouse.y - static_cast<int>(getPosition().y);
    const int size = static_cast<int>(SquareSize);
    if (0 < dx && dx < size && 0 < dy && dy < size)
        toggle();
}

void CheckBox::toggle() {
    checked = !checked;
    tellCallbacks();
}

void CheckBox::tellCallbacks() {
    for (auto& callback : callbacks)
        callback(checked);
}

void CheckBox::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    if (checked) {
        target.draw(m_shortStroke, states);
        target.draw(m_longStroke, states);
    }
    target.draw(m_square, states);
    target.draw(m_label, states);
}

} // namespace kit
