#include "CourtPicture.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>

namespace prallduell {

bool CourtPicture::Seen::operator==(const Seen& other) const {
    return texture == other.texture && id == other.id && textureSize == other.textureSize &&
           size == other.size && rect == other.rect && viewport == other.viewport && colour == other.colour &&
           court == other.court && view == other.view;
}

bool CourtPicture::see(const sf::RenderTarget& target, const sf::Sprite& court) {
    Seen now;
    now.texture = court.getTexture();
    if (now.texture != nullptr) {
        now.id = now.texture->getNativeHandle();
        now.textureSize = now.texture->getSize();
    }
    now.size = target.getSize();
    now.rect = court.getTextureRect();
    now.viewport = target.getViewport(target.getView());
    now.colour = court.getColor();
    const float* place = court.getTransform().getMatrix();
    std::copy(place, place + 16, now.court.begin());
    const float* view = target.getView().getTransform().getMatrix();
    std::copy(view, view + 16, now.view.begin());
    const std::size_t bytes = static_cast<std::size_t>(now.size.x) * now.size.y * 4;
    if (now == m_seen && m_pixels.size() == bytes)
        return true;
    // Drawn as the target would draw it, by the same renderer: the same pixels, to the level.
    sf::RenderTexture canvas;
    if (!canvas.create(now.size.x, now.size.y))
        return false;
    canvas.setView(target.getView());
    canvas.clear(sf::Color::Black);
    canvas.draw(court, sf::RenderStates(sf::BlendNone));
    canvas.display();
    const sf::Image pixels = canvas.getTexture().copyToImage();
    if (pixels.getSize() != now.size || !m_texture.loadFromImage(pixels))
        return false;
    m_pixels.assign(pixels.getPixelsPtr(), pixels.getPixelsPtr() + bytes);
    m_seen = now;
    return true;
}

} // namespace prallduell
