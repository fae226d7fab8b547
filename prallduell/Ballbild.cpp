#include "Ballbild.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/OpenGL.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace {
constexpr std::size_t CornersPerBall = 6; // two triangles
// From how many times over the balls' pictures would cover the view, laying them as a layer
// costs less than painting them. The layer, with the court in it, costs the renderer the
// view's pixels once, where the balls cost it every pixel each of them covers, at several
// times the price of the layer's: below half the view, the few pixels the balls cover are
// soon painted.
constexpr float CrowdedFrom = 0.5f;

// Whether the renderer of the drawing thread's context paints on the processor; asked once,
// when a context is there to answer.
bool paintedOnTheProcessor() {
    static int known = -1;
    if (known < 0) {
        const GLubyte* renderer = glGetString(GL_RENDERER);
        if (renderer == nullptr)
            return true;
        known = Ballbild::paintsOnTheProcessor(reinterpret_cast<const char*>(renderer)) ? 1 : 0;
    }
    return known == 1;
}
} // namespace

bool Ballbild::paintsOnTheProcessor(const char* renderer) {
    std::string name = renderer != nullptr ? renderer : "";
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's llvmpipe and softpipe and its older "Software Rasterizer"; the software renderers
    // of other systems, which say so; and the one that comes with Windows.
    for (const char* painter : {"llvmpipe", "softpipe", "software", "gdi generic"})
        if (name.find(painter) != std::string::npos)
            return true;
    return false;
}

bool Ballbild::crowded(const sf::RenderTarget& target) const {
    if (!paintedOnTheProcessor())
        return false; // nor need the balls be counted on a graphics card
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

void Ballbild::drawOnCourt(sf::RenderTarget& target, const sf::Sprite& court,
                           std::initializer_list<OnCourt> onCourt) const {
    if (crowded(target)) {
        m_layer.drawOnCourt(target, court, onCourt);
        return;
    }
    Ballschicht::drawCourt(target, court, onCourt);
    target.draw(*this);
}

void Ballbild::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    if (crowded(target)) {
        target.draw(m_layer, states);
        return;
    }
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
