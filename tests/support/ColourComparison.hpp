#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <cstdlib>
#include <string>

// What the window tests need to tell a screenshot's pixel from the picture under it.

// How far apart two colours are: the sum of the channels' differences (alpha ignored).
inline int colourDistance(sf::Color a, sf::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A colour laid over an opaque pixel with its own alpha, as the window blends it.
inline sf::Color blendOver(sf::Color top, sf::Color below) {
    auto mix = [&](int t, int b) {
        return static_cast<sf::Uint8>((t * top.a + b * (255 - top.a)) / 255);
    };
    return sf::Color(mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b));
}

// A picture of the checkout's Daten/, e.g. "Kartenwirt/Grafik/Hintergrund.png"; empty when it
// is missing.
inline sf::Image committedPicture(const std::string& inData) {
    sf::Image picture;
    picture.loadFromFile(std::string(TEST_SOURCE_DIR) + "/Daten/" + inData);
    return picture;
}

// A window stays black until its first frame, which a loaded machine may take a while to
// draw; no scene of ours is black all over.
inline bool beforeFirstFrame(const sf::Image& shot) {
    for (unsigned y = 0; y < shot.getSize().y; y += 3)
        for (unsigned x = 0; x < shot.getSize().x; x += 3)
            if (colourDistance(shot.getPixel(x, y), sf::Color::Black) > 0)
                return false;
    return true;
}
