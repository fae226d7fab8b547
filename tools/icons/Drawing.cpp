#include "Drawing.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace icons {

namespace {

constexpr float kPi = 3.14159265f;

// Numbers in the SVG: two decimals at most, no trailing zeros, never "-0".
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    std::string s = text;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string point(Point p) {
    return number(p.x) + " " + number(p.y);
}

std::string hex(const Colour& c) {
    auto channel = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

// The element of a figure up to its paint: "<circle cx=... r=...".
std::string geometry(const Figure& f) {
    switch (f.kind) {
    case Figure::Kind::Circle:
        return "<circle cx=\"" + number(f.a.x) + "\" cy=\"" + number(f.a.y) + "\" r=\"" + number(f.r) + "\"";
    case Figure::Kind::Ring:
        return "<circle cx=\"" + number(f.a.x) + "\" cy=\"" + number(f.a.y) + "\" r=\"" +
               number((f.b.x + f.b.y) / 2.f) + "\"";
    case Figure::Kind::Ellipse:
        return "<ellipse cx=\"" + number(f.a.x) + "\" cy=\"" + number(f.a.y) + "\" rx=\"" + number(f.b.x) +
               "\" ry=\"" + number(f.b.y) + "\"";
    case Figure::Kind::Rectangle: {
        std::string e = "<rect x=\"" + number(f.a.x) + "\" y=\"" + number(f.a.y) + "\" width=\"" +
                        number(f.b.x - f.a.x) + "\" height=\"" + number(f.b.y - f.a.y) + "\"";
        return f.r > 0.f ? e + " rx=\"" + number(f.r) + "\"" : e;
    }
    case Figure::Kind::Polygon: {
        std::string d;
        for (std::size_t i = 0; i < f.corners.size(); ++i)
            d += (i == 0 ? "M" : "L") + point(f.corners[i]);
        return "<path fill-rule=\"evenodd\" d=\"" + d + "Z\"";
    }
    case Figure::Kind::Outlines: {
        std::string d;
        for (const auto& line : f.outlines)
            for (std::size_t i = 0; i < line.size(); ++i)
                d += (i == 0 ? "M" : "L") + point(line[i]) + (i + 1 == line.size() ? "Z" : "");
        return "<path fill-rule=\"evenodd\" d=\"" + d + "\"";
    }
    case Figure::Kind::Line:
        return "<line x1=\"" + number(f.a.x) + "\" y1=\"" + number(f.a.y) + "\" x2=\"" + number(f.b.x) +
               "\" y2=\"" + number(f.b.y) + "\" stroke-linecap=\"round\"";
    }
    return {};
}

std::string opacitySvg(const char* name, float opacity) {
    return opacity >= 1.f ? std::string() : std::string(" ") + name + "=\"" + number(opacity) + "\"";
}

// A shape whose edge fades over width pixels instead of one: shadows.
Shape soft(const Shape& f, float width) {
    const Bounds& b = f.bounds;
    return Shape{[fa = f.distance, width](Point p) { return fa(p) / width; },
                 Bounds{b.left - width, b.top - width, b.right + width, b.bottom + width}};
}

} // namespace

Colour Fill::at(Point p) const {
    if (kind == Kind::Flat || stops.size() < 2)
        return stops.empty() ? Colour{} : stops.front().second;
    float t = 0.f;
    if (kind == Kind::Linear) {
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    } else {
        t = std::hypot(p.x - a.x, p.y - a.y) / r;
    }
    if (t <= stops.front().first)
        return stops.front().second;
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const auto& [t0, c0] = stops[i - 1];
            const auto& [t1, c1] = stops[i];
            return mix(c0, c1, t1 > t0 ? (t - t0) / (t1 - t0) : 1.f);
        }
    return stops.back().second;
}

Fill flat(const Colour& colour) {
    Fill a;
    a.stops = {{0.f, colour}};
    return a;
}

Fill linear(Point a, const Colour& from, Point b, const Colour& to) {
    Fill s;
    s.kind = Fill::Kind::Linear;
    s.a = a;
    s.b = b;
    s.stops = {{0.f, from}, {1.f, to}};
    return s;
}

Fill radial(Point centre, float r, std::vector<std::pair<float, Colour>> stops) {
    Fill s;
    s.kind = Fill::Kind::Radial;
    s.a = centre;
    s.r = r;
    s.stops = std::move(stops);
    return s;
}

Drawing::Drawing(Canvas* picture, bool svg, float units)
    : m_canvas(picture), m_svg(svg), m_units(units), m_k(picture ? picture->width() / units : 1.f) {}

Shape Drawing::inPixels(const Shape& f) const {
    return moved(f, m_k * m_transform.s, m_transform.degrees,
                 Point{m_k * m_transform.v.x, m_k * m_transform.v.y});
}

Point Drawing::pointInPixels(Point p) const {
    const float w = m_transform.degrees * kPi / 180.f;
    const float c = std::cos(w);
    const float n = std::sin(w);
    return Point{m_k * (m_transform.s * (p.x * c - p.y * n) + m_transform.v.x),
                 m_k * (m_transform.s * (p.x * n + p.y * c) + m_transform.v.y)};
}

Canvas::Paint Drawing::paint(const Fill& colour) const {
    const float w = m_transform.degrees * kPi / 180.f;
    return [colour, l = m_transform, k = m_k, c = std::cos(w), n = std::sin(w)](Point p) {
        // From the picture's pixels back into the units the paint was given in.
        const float x = (p.x / k - l.v.x) / l.s;
        const float y = (p.y / k - l.v.y) / l.s;
        return colour.at(Point{x * c + y * n, -x * n + y * c});
    };
}

std::string Drawing::definition(const std::string& kind, const std::string& content) {
    const auto known = m_ids.find(content);
    if (known != m_ids.end())
        return known->second;
    const std::string id = kind + std::to_string(m_ids.size() + 1);
    m_ids.emplace(content, id);
    // The content begins with the element's name; the id goes right after it.
    const std::size_t name = content.find_first_of(" >");
    m_definitions += content.substr(0, name) + " id=\"" + id + "\"" + content.substr(name) + "\n";
    return id;
}

std::pair<std::string, float> Drawing::fillSvg(const Fill& colour) {
    if (colour.kind == Fill::Kind::Flat || colour.stops.size() < 2) {
        const Colour c = colour.at(Point{});
        return {hex(c), c.a};
    }
    std::string content = colour.kind == Fill::Kind::Linear
                              ? "<linearGradient gradientUnits=\"userSpaceOnUse\" x1=\"" +
                                    number(colour.a.x) + "\" y1=\"" + number(colour.a.y) + "\" x2=\"" +
                                    number(colour.b.x) + "\" y2=\"" + number(colour.b.y) + "\">"
                              : "<radialGradient gradientUnits=\"userSpaceOnUse\" cx=\"" +
                                    number(colour.a.x) + "\" cy=\"" + number(colour.a.y) + "\" r=\"" +
                                    number(colour.r) + "\">";
    for (const auto& [t, c] : colour.stops)
        content += "<stop offset=\"" + number(t) + "\" stop-color=\"" + hex(c) + "\"" +
                   opacitySvg("stop-opacity", c.a) + "/>";
    content += colour.kind == Fill::Kind::Linear ? "</linearGradient>" : "</radialGradient>";
    return {"url(#" + definition("v", content) + ")", 1.f};
}

void Drawing::figureSvg(const Figure& figure, const Fill& colour, float opacity, float outline,
                        const std::string& extra) {
    const auto [reference, alpha] = fillSvg(colour);
    const float d = opacity * alpha;
    std::string e = geometry(figure);
    if (figure.kind == Figure::Kind::Line || figure.kind == Figure::Kind::Ring)
        e += " fill=\"none\" stroke=\"" + reference + "\" stroke-width=\"" +
             number(figure.kind == Figure::Kind::Line ? figure.r : figure.b.y - figure.b.x) + "\"" +
             opacitySvg("stroke-opacity", d);
    else if (outline > 0.f)
        e += " fill=\"none\" stroke=\"" + reference + "\" stroke-width=\"" + number(outline) + "\"" +
             opacitySvg("stroke-opacity", d);
    else
        e += " fill=\"" + reference + "\"" + opacitySvg("fill-opacity", d);
    m_body += e + extra + "/>\n";
}

void Drawing::fill(const Figure& figure, const Fill& colour, float opacity) {
    if (m_canvas)
        m_canvas->fill(inPixels(figure.shape()), paint(colour), opacity);
    if (m_svg)
        figureSvg(figure, colour, opacity, 0.f, "");
}

void Drawing::fillInside(const Figure& figure, const Figure& inner, const Fill& colour, float opacity) {
    if (m_canvas)
        m_canvas->fill(inPixels(intersection(figure.shape(), inner.shape())), paint(colour), opacity);
    if (m_svg) {
        const std::string id = definition("k", "<clipPath>" + geometry(inner) + "/></clipPath>");
        figureSvg(figure, colour, opacity, 0.f, " clip-path=\"url(#" + id + ")\"");
    }
}

void Drawing::stroke(const Figure& figure, float width, const Fill& colour, float opacity) {
    if (m_canvas)
        m_canvas->fill(inPixels(outline(figure.shape(), width)), paint(colour), opacity);
    if (m_svg)
        figureSvg(figure, colour, opacity, width, "");
}

void Drawing::shadow(const Figure& figure, Point offset, float softness, float opacity) {
    const Fill black = flat(Colour{0.f, 0.f, 0.f, 1.f});
    if (m_canvas)
        m_canvas->fill(
            soft(inPixels(moved(figure.shape(), 1.f, 0.f, offset)), softness * m_k * m_transform.s),
            paint(black), opacity);
    if (m_svg) {
        // A linear ramp over `soft` has the slope of a Gaussian blur of 0.4 times that.
        const std::string id = definition(
            "f",
            "<filter x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\"><feGaussianBlur stdDeviation=\"" +
                number(0.4f * softness) + "\"/></filter>");
        figureSvg(figure, black, opacity, 0.f,
                  " transform=\"translate(" + point(offset) + ")\" filter=\"url(#" + id + ")\"");
    }
}

void Drawing::transformed(Point origin, float degrees, float scale, const std::function<void()>& content) {
    const Transform previous = m_transform;
    const float w = previous.degrees * kPi / 180.f;
    m_transform.v = Point{previous.s * (origin.x * std::cos(w) - origin.y * std::sin(w)) + previous.v.x,
                          previous.s * (origin.x * std::sin(w) + origin.y * std::cos(w)) + previous.v.y};
    m_transform.degrees = previous.degrees + degrees;
    m_transform.s = previous.s * scale;
    if (m_svg) {
        std::string t;
        if (origin.x != 0.f || origin.y != 0.f)
            t += "translate(" + point(origin) + ")";
        if (degrees != 0.f)
            t += std::string(t.empty() ? "" : " ") + "rotate(" + number(degrees) + ")";
        if (scale != 1.f)
            t += std::string(t.empty() ? "" : " ") + "scale(" + number(scale) + ")";
        m_body += "<g transform=\"" + t + "\">\n";
    }
    content();
    if (m_svg)
        m_body += "</g>\n";
    m_transform = previous;
}

void Drawing::lay(const Canvas& picture, unsigned factor, Point corner, float width, Canvas& target) const {
    const float own = static_cast<float>(picture.width()) / factor; // the piece's own width
    const float perPixel = width / own;                             // units per pixel of the piece
    const Point centre{corner.x + picture.width() / 2.f / factor * perPixel,
                       corner.y + picture.height() / 2.f / factor * perPixel};
    target.overlayTransformed(picture, pointInPixels(centre), m_k * m_transform.s * perPixel / factor,
                              m_transform.degrees);
}

void Drawing::vectorPiece(Point corner, float width, float pieceWidth,
                          const std::function<void(Drawing&)>& vectorArt) {
    // The SVG draws the piece anew in its own pixel units; the pixels have it already.
    Canvas* picture = m_canvas;
    m_canvas = nullptr;
    transformed(corner, 0.f, width / pieceWidth, [&] { vectorArt(*this); });
    m_canvas = picture;
}

void Drawing::piece(const Canvas& picture, unsigned factor, Point corner, float width,
                    const std::function<void(Drawing&)>& vectorArt) {
    if (m_canvas)
        lay(picture, factor, corner, width, *m_canvas);
    if (m_svg)
        vectorPiece(corner, width, static_cast<float>(picture.width()) / factor, vectorArt);
}

void Drawing::pieceInside(const Figure& frame, const Canvas& picture, unsigned factor, Point corner,
                          float width, const std::function<void(Drawing&)>& vectorArt) {
    if (m_canvas) {
        Canvas excerpt(m_canvas->width(), m_canvas->height());
        lay(picture, factor, corner, width, excerpt);
        excerpt.clip(inPixels(frame.shape()));
        m_canvas->overlay(excerpt, 0, 0);
    }
    if (m_svg) {
        const std::string id = definition("k", "<clipPath>" + geometry(frame) + "/></clipPath>");
        m_body += "<g clip-path=\"url(#" + id + ")\">\n";
        vectorPiece(corner, width, static_cast<float>(picture.width()) / factor, vectorArt);
        m_body += "</g>\n";
    }
}

std::string Drawing::svgDocument() const {
    const std::string e = number(m_units);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           e + "\" height=\"" + e + "\" viewBox=\"0 0 " + e + " " + e + "\">\n<defs>\n" + m_definitions +
           "</defs>\n" + m_body + "</svg>\n";
}

} // namespace icons
