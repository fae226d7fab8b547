#pragma once

#include "Colour.hpp"
#include "Shape.hpp"

#include <SFML/Graphics/Image.hpp>

#include <functional>
#include <string>
#include <vector>

// A picture being painted on the CPU: float channels, premultiplied alpha, so layers of
// soft shapes blend without banding and the result is the same on every machine.
class Canvas {
public:
    // A paint that may vary over the picture: gradients, grain, noise.
    using Paint = std::function<Colour(Point)>;

    Canvas(unsigned width, unsigned height, Colour ground = Colour{0.f, 0.f, 0.f, 0.f});
    // A picture factor times as wide and high as width x height that is painted in the units of
    // the small one: a maker draws a piece as usual and gets it sharp at a larger size (the
    // desktop icons lay the games' small pieces large).
    static Canvas enlarged(unsigned width, unsigned height, unsigned factor);

    unsigned width() const { return m_width; }
    unsigned height() const { return m_height; }

    // Straight colour of one pixel.
    Colour pixel(unsigned x, unsigned y) const;

    // Paints a colour over the shape, with soft edges; opacity scales the paint's alpha.
    void fill(const Shape& shape, const Colour& colour, float opacity = 1.f);
    void fill(const Shape& shape, const Paint& colour, float opacity = 1.f);
    // Paints over every pixel (the ground of a picture, a light over the whole table).
    void paintAll(const Paint& colour);
    // Lays another picture over this one, its top-left corner at (x, y); turned upside
    // down about its own centre when upsideDown is set.
    void overlay(const Canvas& top, int x, int y, bool upsideDown = false);
    // Lays another picture over this one, resampled: its centre at `centre` (pixels of this one),
    // scaled by `scale` and turned by `degrees` (clockwise). Smooth at any scale, also far
    // down: each pixel averages 4 x 4 samples from the level of a halving pyramid that fits.
    void overlayTransformed(const Canvas& top, Point centre, float scale, float degrees = 0.f,
                            float opacity = 1.f);
    // Paints one pixel with a share of a colour (glyph bitmaps, dots).
    void dab(unsigned x, unsigned y, const Colour& colour, float opacity);
    // Sets alpha to zero outside the shape (with a soft edge): rounded corners of a card.
    void clip(const Shape& shape);

    sf::Image image() const;
    bool save(const std::string& path) const;

private:
    // Premultiplied colour over what is there.
    void mix(std::size_t i, const Colour& colour, float opacity);

    // The shape and the paint in this picture's pixels, from the units it is painted in.
    Shape inPixels(const Shape& shape) const;
    Paint inUnits(const Paint& colour) const;

    unsigned m_width;
    unsigned m_height;
    float m_factor = 1.f;        // pixels per unit
    std::vector<Colour> m_pixel; // premultiplied
};
