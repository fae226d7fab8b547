#include "BallPicture.hpp"

#include "SoftwareRenderer.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>

#include <cmath>

using namespace kit;

namespace prallduell {

namespace {
constexpr std::size_t CornersPerBall = 6; // two triangles
// From how many times over the balls' pictures would cover the view, compositing them costs a
// software renderer less than painting them. The composite, with the court in it, costs the
// renderer the view's pixels once, where the balls cost it every pixel each of them covers:
// below half the view, the few pixels the balls cover are soon painted.
constexpr float CrowdedFrom = 0.5f;
} // namespace

bool BallPicture::crowded(const sf::RenderTarget& target) const {
    const sf::Vector2f view = target.getView().getSize();
    const float field = std::fabs(view.x * view.y);
    float covered = 0.f;
    for (const Ball& ball : m_balls) {
        const sf::IntRect rect = ball.getTextureRect();
        const sf::Vector2f scale = ball.getScale();
        covered +=
            std::fabs(static_cast<float>(rect.width) * static_cast<float>(rect.height) * scale.x * scale.y);
    }
    return covered > CrowdedFrom * field;
}

void BallPicture::render(sf::RenderTarget& target, const sf::Sprite& court,
                         std::initializer_list<OnCourt> onCourt) {
    m_composited = SoftwareRenderer::drawsInto(target) && crowded(target);
    if (m_composited) {
        m_layer.render(target, m_balls, court, onCourt);
        return;
    }
    target.draw(court, sf::RenderStates(sf::BlendNone));
    for (const OnCourt& thing : onCourt)
        target.draw(*thing.thing);
    drawBalls(target);
}

void BallPicture::drawBalls(sf::RenderTarget& target) {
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
            flush(target, texture);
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
        m_corners.insert(m_corners.end(),
                         {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]});
    }
    flush(target, texture);
}

void BallPicture::flush(sf::RenderTarget& target, const sf::Texture* texture) {
    if (m_corners.empty())
        return;
    sf::RenderStates states;
    states.texture = texture;
    target.draw(m_corners.data(), m_corners.size(), sf::Triangles, states);
    m_corners.clear();
}

} // namespace prallduell
