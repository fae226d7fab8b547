#include "Ballbild.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace {
constexpr std::size_t CornersPerBall = 6; // two triangles
} // namespace

void Ballbild::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    m_corners.clear();
    m_corners.reserve(m_balls.size() * CornersPerBall);
    const sf::Texture* texture = nullptr;
    for (const Ball& ball : m_balls) {
        // A sprite without a picture draws nothing; balls all share one picture, but should
        // one differ, the balls before it are drawn first, so the order still holds.
        const sf::Texture* own = ball.getTexture();
        if (own == nullptr)
            continue;
        if (own != texture) {
            flush(target, states, texture);
            texture = own;
        }
        const sf::IntRect rect = ball.getTextureRect();
        const float width = static_cast<float>(rect.width < 0 ? -rect.width : rect.width);
        const float height = static_cast<float>(rect.height < 0 ? -rect.height : rect.height);
        const float left = static_cast<float>(rect.left);
        const float top = static_cast<float>(rect.top);
        const float right = left + static_cast<float>(rect.width);
        const float bottom = top + static_cast<float>(rect.height);
        const sf::Transform& place = ball.getTransform();
        const sf::Color colour = ball.getColor();
        // The sprite's own four corners, in its order: top left, bottom left, top right,
        // bottom right; drawn as the strip's two triangles.
        const sf::Vertex corners[4] = {
            sf::Vertex(place.transformPoint(0.f, 0.f), colour, sf::Vector2f(left, top)),
            sf::Vertex(place.transformPoint(0.f, height), colour, sf::Vector2f(left, bottom)),
            sf::Vertex(place.transformPoint(width, 0.f), colour, sf::Vector2f(right, top)),
            sf::Vertex(place.transformPoint(width, height), colour, sf::Vector2f(right, bottom)),
        };
        m_corners.push_back(corners[0]);
        m_corners.push_back(corners[1]);
        m_corners.push_back(corners[2]);
        m_corners.push_back(corners[2]);
        m_corners.push_back(corners[1]);
        m_corners.push_back(corners[3]);
    }
    flush(target, states, texture);
}

void Ballbild::flush(sf::RenderTarget& target, sf::RenderStates states, const sf::Texture* texture) const {
    if (m_corners.empty())
        return;
    states.texture = texture;
    target.draw(m_corners.data(), m_corners.size(), sf::Triangles, states);
    m_corners.clear();
}
