#include "FrameDifference.hpp"

#include <SFML/Graphics/RenderTexture.hpp>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {
constexpr unsigned Antialiasing = 4; // every game's window
}

sf::Image photographFrame(unsigned width, unsigned height,
                          const std::function<void(sf::RenderTarget&)>& paint) {
    sf::RenderTexture window;
    if (!window.create(width, height, sf::ContextSettings(0, 0, Antialiasing)))
        throw std::runtime_error("no off-screen frame with antialiasing from this driver");
    window.clear(sf::Color::Black);
    paint(window);
    window.display();
    return window.getTexture().copyToImage();
}

FrameDifference frameDifference(const sf::Image& a, const sf::Image& b, int tolerance) {
    if (a.getSize() != b.getSize())
        throw std::invalid_argument("frames of different sizes");
    FrameDifference result;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x) {
            const sf::Color p = a.getPixel(x, y), q = b.getPixel(x, y);
            const int channel = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            result.worst = std::max(result.worst, channel);
            if (channel > tolerance && result.differing++ == 0)
                result.where = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return result;
}
