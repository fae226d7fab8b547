#include "Shape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kPi = 3.14159265358979f;

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Distance from p to the segment a-b.
float toSegment(Point p, Point a, Point b) {
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float wx = p.x - a.x;
    const float wy = p.y - a.y;
    const float ll = ex * ex + ey * ey;
    const float t = ll > 0.f ? std::clamp((wx * ex + wy * ey) / ll, 0.f, 1.f) : 0.f;
    return length(wx - ex * t, wy - ey * t);
}

Bounds envelope(const Bounds& a, const Bounds& b) {
    return Bounds{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom)};
}

Bounds extended(const Bounds& a, float margin) {
    return Bounds{a.left - margin, a.top - margin, a.right + margin, a.bottom + margin};
}

} // namespace

Shape circle(Point centre, float radius) {
    return Shape{[=](Point p) { return length(p.x - centre.x, p.y - centre.y) - radius; },
                 Bounds{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}};
}

Shape ellipse(Point centre, float rx, float ry) {
    // Distance scaled by the gradient length: close to exact near the edge, which is all
    // the edge smoothing needs.
    return Shape{[=](Point p) {
                     const float x = (p.x - centre.x) / rx;
                     const float y = (p.y - centre.y) / ry;
                     const float k = length(x, y);
                     const float gx = x / rx;
                     const float gy = y / ry;
                     const float g = length(gx, gy);
                     if (g < 1e-6f)
                         return -std::min(rx, ry);
                     return (k - 1.f) * k / g;
                 },
                 Bounds{centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry}};
}

Shape rectangle(Bounds r, float cornerRadius) {
    const Point centre{(r.left + r.right) / 2.f, (r.top + r.bottom) / 2.f};
    const float hx = (r.right - r.left) / 2.f - cornerRadius;
    const float hy = (r.bottom - r.top) / 2.f - cornerRadius;
    return Shape{[=](Point p) {
                     const float qx = std::abs(p.x - centre.x) - hx;
                     const float qy = std::abs(p.y - centre.y) - hy;
                     return length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) -
                            cornerRadius;
                 },
                 r};
}

Shape polygon(std::vector<Point> corners) {
    Bounds b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Point& e : corners)
        b = Bounds{std::min(b.left, e.x), std::min(b.top, e.y), std::max(b.right, e.x),
                   std::max(b.bottom, e.y)};
    return Shape{[corners = std::move(corners)](Point p) {
                     // Distance to the nearest edge, sign from the even-odd crossing test.
                     float d = std::numeric_limits<float>::max();
                     bool inner = false;
                     const std::size_t n = corners.size();
                     for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                         const Point& a = corners[j];
                         const Point& c = corners[i];
                         d = std::min(d, toSegment(p, a, c));
                         if ((a.y > p.y) != (c.y > p.y) &&
                             p.x < a.x + (p.y - a.y) * (c.x - a.x) / (c.y - a.y))
                             inner = !inner;
                     }
                     return inner ? -d : d;
                 },
                 b};
}

Shape line(Point a, Point b, float width) {
    const float r = width / 2.f;
    return Shape{[=](Point p) { return toSegment(p, a, b) - r; },
                 Bounds{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
                        std::max(a.y, b.y) + r}};
}

Shape ring(Point centre, float inner, float outer) {
    return without(circle(centre, outer), circle(centre, inner));
}

Shape unite(const Shape& a, const Shape& b) {
    return Shape{[fa = a.distance, fb = b.distance](Point p) { return std::min(fa(p), fb(p)); },
                 envelope(a.bounds, b.bounds)};
}

Shape unite(const std::vector<Shape>& parts) {
    Shape result = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        result = unite(result, parts[i]);
    return result;
}

Shape intersection(const Shape& a, const Shape& b) {
    const Bounds x{std::max(a.bounds.left, b.bounds.left), std::max(a.bounds.top, b.bounds.top),
                   std::min(a.bounds.right, b.bounds.right), std::min(a.bounds.bottom, b.bounds.bottom)};
    return Shape{[fa = a.distance, fb = b.distance](Point p) { return std::max(fa(p), fb(p)); }, x};
}

Shape without(const Shape& a, const Shape& b) {
    return Shape{[fa = a.distance, fb = b.distance](Point p) { return std::max(fa(p), -fb(p)); }, a.bounds};
}

Shape outline(const Shape& f, float width) {
    return Shape{[fa = f.distance, h = width / 2.f](Point p) { return std::abs(fa(p)) - h; },
                 extended(f.bounds, width / 2.f)};
}

Shape grown(const Shape& f, float margin) {
    return Shape{[fa = f.distance, margin](Point p) { return fa(p) - margin; }, extended(f.bounds, margin)};
}

Shape moved(const Shape& f, float s, float degrees, Point v) {
    const float w = degrees * kPi / 180.f;
    const float c = std::cos(w);
    const float n = std::sin(w);
    // The box of the moved shape: the moved corners of the old box.
    const Bounds& b = f.bounds;
    const Point corners[4] = {{b.left, b.top}, {b.right, b.top}, {b.left, b.bottom}, {b.right, b.bottom}};
    Bounds fresh{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                 std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Point& e : corners) {
        const float x = s * (e.x * c - e.y * n) + v.x;
        const float y = s * (e.x * n + e.y * c) + v.y;
        fresh = Bounds{std::min(fresh.left, x), std::min(fresh.top, y), std::max(fresh.right, x),
                       std::max(fresh.bottom, y)};
    }
    return Shape{[fa = f.distance, s, c, n, v](Point p) {
                     const float x = (p.x - v.x) / s;
                     const float y = (p.y - v.y) / s;
                     return s * fa(Point{x * c + y * n, -x * n + y * c});
                 },
                 fresh};
}

Shape upsideDown(const Shape& f, Point m) {
    const Bounds& b = f.bounds;
    return Shape{[fa = f.distance, m](Point p) {
                     return fa(Point{2.f * m.x - p.x, 2.f * m.y - p.y});
                 },
                 Bounds{2.f * m.x - b.right, 2.f * m.y - b.bottom, 2.f * m.x - b.left, 2.f * m.y - b.top}};
}

Shape mirrored(const Shape& f, float axisX) {
    const Bounds& b = f.bounds;
    return Shape{[fa = f.distance, axisX](Point p) {
                     return fa(Point{2.f * axisX - p.x, p.y});
                 },
                 Bounds{2.f * axisX - b.right, b.top, 2.f * axisX - b.left, b.bottom}};
}
