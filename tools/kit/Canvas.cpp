#include "Canvas.hpp"

#include "Files.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Share of a pixel that a shape covers, from the signed distance at its centre: a pixel
// wide ramp across the edge.
float coverAt(float distance) {
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

} // namespace

Canvas::Canvas(unsigned width, unsigned height, Colour ground)
    : m_width(width), m_height(height),
      m_pixel(static_cast<std::size_t>(width) * height,
              Colour{ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, ground.a}) {}

Colour Canvas::pixel(unsigned x, unsigned y) const {
    const Colour& p = m_pixel[static_cast<std::size_t>(y) * m_width + x];
    if (p.a <= 0.f)
        return Colour{0.f, 0.f, 0.f, 0.f};
    return Colour{p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::mix(std::size_t i, const Colour& colour, float opacity) {
    const float a = std::clamp(colour.a * opacity, 0.f, 1.f);
    if (a <= 0.f)
        return;
    Colour& d = m_pixel[i];
    const float rest = 1.f - a;
    d.r = colour.r * a + d.r * rest;
    d.g = colour.g * a + d.g * rest;
    d.b = colour.b * a + d.b * rest;
    d.a = a + d.a * rest;
}

void Canvas::fill(const Shape& shape, const Colour& colour, float opacity) {
    fill(
        shape, [&colour](Point) { return colour; }, opacity);
}

Canvas Canvas::enlarged(unsigned width, unsigned height, unsigned factor) {
    Canvas picture(width * factor, height * factor);
    picture.m_factor = static_cast<float>(factor);
    return picture;
}

Shape Canvas::inPixels(const Shape& shape) const {
    return m_factor == 1.f ? shape : moved(shape, m_factor, 0.f, Point{});
}

Canvas::Paint Canvas::inUnits(const Paint& colour) const {
    if (m_factor == 1.f)
        return colour;
    return [&colour, k = m_factor](Point p) {
        return colour(Point{p.x / k, p.y / k});
    };
}

void Canvas::fill(const Shape& units, const Paint& unitPaint, float opacity) {
    const Shape shape = inPixels(units);
    const Paint colour = inUnits(unitPaint);
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.top)) - 1);
    const int x1 =
        std::min(static_cast<int>(m_width) - 1, static_cast<int>(std::ceil(shape.bounds.right)) + 1);
    const int y1 =
        std::min(static_cast<int>(m_height) - 1, static_cast<int>(std::ceil(shape.bounds.bottom)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Point p{x + 0.5f, y + 0.5f};
            const float d = coverAt(shape.distance(p));
            if (d <= 0.f)
                continue;
            mix(static_cast<std::size_t>(y) * m_width + x, colour(p), d * opacity);
        }
    }
}

void Canvas::paintAll(const Paint& unitPaint) {
    const Paint colour = inUnits(unitPaint);
    for (unsigned y = 0; y < m_height; ++y)
        for (unsigned x = 0; x < m_width; ++x)
            mix(static_cast<std::size_t>(y) * m_width + x, colour(Point{x + 0.5f, y + 0.5f}), 1.f);
}

void Canvas::overlay(const Canvas& top, int x, int y, bool upsideDown) {
    for (unsigned j = 0; j < top.m_height; ++j) {
        for (unsigned i = 0; i < top.m_width; ++i) {
            const unsigned si = upsideDown ? top.m_width - 1 - i : i;
            const unsigned sj = upsideDown ? top.m_height - 1 - j : j;
            const int tx = x + static_cast<int>(i);
            const int ty = y + static_cast<int>(j);
            if (tx < 0 || ty < 0 || tx >= static_cast<int>(m_width) || ty >= static_cast<int>(m_height))
                continue;
            const Colour& s = top.m_pixel[static_cast<std::size_t>(sj) * top.m_width + si];
            Colour& d = m_pixel[static_cast<std::size_t>(ty) * m_width + tx];
            const float rest = 1.f - s.a;
            d.r = s.r + d.r * rest;
            d.g = s.g + d.g * rest;
            d.b = s.b + d.b * rest;
            d.a = s.a + d.a * rest;
        }
    }
}

namespace {

// One level of the halving pyramid: premultiplied pixels, transparent outside.
struct PyramidLevel {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixel;

    Colour at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return Colour{0.f, 0.f, 0.f, 0.f};
        return pixel[static_cast<std::size_t>(y) * width + x];
    }
    // Bilinear between the four pixel centres around (u, v), in pixels of this level.
    Colour sampled(float u, float v) const {
        const float fx = u - 0.5f;
        const float fy = v - 0.5f;
        const int x = static_cast<int>(std::floor(fx));
        const int y = static_cast<int>(std::floor(fy));
        const float tx = fx - x;
        const float ty = fy - y;
        const Colour a = ::mix(at(x, y), at(x + 1, y), tx);
        const Colour b = ::mix(at(x, y + 1), at(x + 1, y + 1), tx);
        return ::mix(a, b, ty);
    }
    PyramidLevel halved() const {
        PyramidLevel h{(width + 1) / 2, (height + 1) / 2, {}};
        h.pixel.resize(static_cast<std::size_t>(h.width) * h.height);
        for (int y = 0; y < h.height; ++y)
            for (int x = 0; x < h.width; ++x) {
                const Colour s[4] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                     at(2 * x + 1, 2 * y + 1)};
                h.pixel[static_cast<std::size_t>(y) * h.width + x] = Colour{
                    (s[0].r + s[1].r + s[2].r + s[3].r) / 4.f, (s[0].g + s[1].g + s[2].g + s[3].g) / 4.f,
                    (s[0].b + s[1].b + s[2].b + s[3].b) / 4.f, (s[0].a + s[1].a + s[2].a + s[3].a) / 4.f};
            }
        return h;
    }
};

constexpr int kSamples = 4; // samples per pixel and axis when a picture is laid resampled

} // namespace

void Canvas::overlayTransformed(const Canvas& top, Point centre, float scale, float degrees, float opacity) {
    if (scale <= 0.f || top.m_width == 0 || top.m_height == 0)
        return;
    // The level whose pixels lie about one sample apart.
    std::vector<PyramidLevel> levels{
        PyramidLevel{static_cast<int>(top.m_width), static_cast<int>(top.m_height), top.m_pixel}};
    float divisor = 1.f;
    while (kSamples * scale * divisor * 2.f <= 1.f && levels.back().width > 1 && levels.back().height > 1) {
        levels.push_back(levels.back().halved());
        divisor *= 2.f;
    }
    const PyramidLevel& level = levels.back();
    const float w = degrees * 3.14159265f / 180.f;
    const float c = std::cos(w);
    const float s = std::sin(w);
    const float hb = top.m_width / 2.f;
    const float hh = top.m_height / 2.f;
    // The target pixels the turned picture can reach.
    const float rx = (std::abs(c) * hb + std::abs(s) * hh) * scale + 1.f;
    const float ry = (std::abs(s) * hb + std::abs(c) * hh) * scale + 1.f;
    const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - rx)));
    const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - ry)));
    const int x1 = std::min(static_cast<int>(m_width) - 1, static_cast<int>(std::ceil(centre.x + rx)));
    const int y1 = std::min(static_cast<int>(m_height) - 1, static_cast<int>(std::ceil(centre.y + ry)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Colour sum{0.f, 0.f, 0.f, 0.f};
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i) {
                    const float dx = (x + (i + 0.5f) / kSamples - centre.x) / scale;
                    const float dy = (y + (j + 0.5f) / kSamples - centre.y) / scale;
                    // Turned back into the picture's own pixels, then into the level's.
                    const float u = (dx * c + dy * s + hb) / divisor;
                    const float v = (-dx * s + dy * c + hh) / divisor;
                    const Colour p = level.sampled(u, v);
                    sum = Colour{sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
                }
            const float n = static_cast<float>(kSamples * kSamples);
            const float a = sum.a / n * opacity;
            if (a <= 0.f)
                continue;
            Colour& d = m_pixel[static_cast<std::size_t>(y) * m_width + x];
            const float rest = 1.f - a;
            d.r = sum.r / n * opacity + d.r * rest;
            d.g = sum.g / n * opacity + d.g * rest;
            d.b = sum.b / n * opacity + d.b * rest;
            d.a = a + d.a * rest;
        }
}

void Canvas::dab(unsigned x, unsigned y, const Colour& colour, float opacity) {
    if (x < m_width && y < m_height)
        mix(static_cast<std::size_t>(y) * m_width + x, colour, opacity);
}

void Canvas::clip(const Shape& units) {
    const Shape shape = inPixels(units);
    for (unsigned y = 0; y < m_height; ++y) {
        for (unsigned x = 0; x < m_width; ++x) {
            const float k = coverAt(shape.distance(Point{x + 0.5f, y + 0.5f}));
            Colour& d = m_pixel[static_cast<std::size_t>(y) * m_width + x];
            d.r *= k;
            d.g *= k;
            d.b *= k;
            d.a *= k;
        }
    }
}

sf::Image Canvas::image() const {
    sf::Image picture;
    picture.create(m_width, m_height, sf::Color::Transparent);
    auto channel = [](float v) {
        return static_cast<sf::Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    for (unsigned y = 0; y < m_height; ++y) {
        for (unsigned x = 0; x < m_width; ++x) {
            const Colour c = pixel(x, y);
            const sf::Uint8 a = channel(c.a);
            // Fully transparent pixels carry black, so the file does not depend on what
            // was painted and then cut away.
            if (a == 0)
                picture.setPixel(x, y, sf::Color::Transparent);
            else
                picture.setPixel(x, y, sf::Color(channel(c.r), channel(c.g), channel(c.b), a));
        }
    }
    return picture;
}

bool Canvas::save(const std::string& path) const {
    const std::string temporary = temporaryName(path);
    if (!image().saveToFile(temporary)) {
        std::remove(temporary.c_str());
        return false;
    }
    return renameOnto(temporary, path);
}
