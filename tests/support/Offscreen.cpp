#include "Offscreen.hpp"

#include <SFML/Graphics/RenderTexture.hpp>

#include <stdexcept>

sf::Image renderToImage(const sf::Drawable& drawable, unsigned width, unsigned height, sf::Color background) {
    sf::RenderTexture canvas;
    if (!canvas.create(width, height))
        throw std::runtime_error("cannot create an off-screen texture: is a display running?");
    canvas.clear(background);
    canvas.draw(drawable);
    canvas.display();
    return canvas.getTexture().copyToImage();
}
