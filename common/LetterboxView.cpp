#include "LetterboxView.hpp"

#include <algorithm>
#include <cmath>

namespace kit {

LetterboxView::LetterboxView(sf::Vector2u scene) : m_scene(scene) {}

sf::View LetterboxView::viewFor(sf::Vector2u window) const {
    const float w = static_cast<float>(m_scene.x);
    const float h = static_cast<float>(m_scene.y);
    sf::View view(sf::FloatRect(0.f, 0.f, w, h));
    // A window without pixels (minimised) keeps the plain view.
    if (window.x == 0 || window.y == 0 || m_scene.x == 0 || m_scene.y == 0)
        return view;
    const float fx = static_cast<float>(window.x);
    const float fy = static_cast<float>(window.y);
    const float scale = std::min(fx / w, fy / h);
    const float width = w * scale / fx;
    const float height = h * scale / fy;
    view.setViewport(sf::FloatRect((1.f - width) * 0.5f, (1.f - height) * 0.5f, width, height));
    return view;
}

sf::IntRect LetterboxView::scenePixels(sf::Vector2u window) const {
    // Rounded as the render target rounds a view's viewport for the driver.
    const sf::FloatRect v = viewFor(window).getViewport();
    const float fx = static_cast<float>(window.x);
    const float fy = static_cast<float>(window.y);
    return sf::IntRect(static_cast<int>(0.5f + fx * v.left), static_cast<int>(0.5f + fy * v.top),
                       static_cast<int>(0.5f + fx * v.width), static_cast<int>(0.5f + fy * v.height));
}

sf::Vector2f LetterboxView::toScene(sf::Vector2i pixel, sf::Vector2u window) const {
    const sf::IntRect at = scenePixels(window);
    if (at.width <= 0 || at.height <= 0)
        return sf::Vector2f(static_cast<float>(pixel.x), static_cast<float>(pixel.y));
    return sf::Vector2f(
        static_cast<float>(pixel.x - at.left) * static_cast<float>(m_scene.x) / static_cast<float>(at.width),
        static_cast<float>(pixel.y - at.top) * static_cast<float>(m_scene.y) / static_cast<float>(at.height));
}

sf::Vector2i LetterboxView::toScenePixel(sf::Vector2i pixel, sf::Vector2u window) const {
    const sf::Vector2f p = toScene(pixel, window);
    return sf::Vector2i(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

} // namespace kit
