#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include <functional>
#include <string>

// Two frames side by side, for tests that hold a new way of drawing to the picture of the old.

// A frame as a game's window shows it: width x height, antialiasing 4, cleared to black,
// then painted. Needs a display.
sf::Image photographFrame(unsigned width, unsigned height,
                          const std::function<void(sf::RenderTarget&)>& paint);

// How far two frames of one size are apart.
struct FrameDifference {
    int worst = 0;     // the largest difference of any colour channel
    int differing = 0; // pixels with a channel more than the tolerance apart
    std::string where; // the first of them, "(x, y)"
};
FrameDifference frameDifference(const sf::Image& a, const sf::Image& b, int tolerance);
