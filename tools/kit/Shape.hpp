#pragma once

#include <functional>
#include <vector>

// A point or vector in picture pixels, x to the right, y downwards.
struct Point {
    float x = 0.f;
    float y = 0.f;
};

// The rectangle a shape lives in; painting never looks outside it.
struct Bounds {
    float left = 0.f;
    float top = 0.f;
    float right = 0.f;
    float bottom = 0.f;
};

// A filled shape given by its signed distance: negative inside, positive outside, in pixels.
// Painting turns the distance at each pixel centre into coverage, which gives smooth edges
// without drawing everything several times.
struct Shape {
    std::function<float(Point)> distance;
    Bounds bounds;
};

Shape circle(Point centre, float radius);
Shape ellipse(Point centre, float rx, float ry);
// Axis-aligned box with rounded corners (radius 0 gives sharp ones).
Shape rectangle(Bounds r, float cornerRadius = 0.f);
// Convex or concave polygon, corners in order.
Shape polygon(std::vector<Point> corners);
// A line with round ends, as if drawn with a pen of that width.
Shape line(Point a, Point b, float width);
// Filled ring between two radii.
Shape ring(Point centre, float inner, float outer);

Shape unite(const Shape& a, const Shape& b);
Shape unite(const std::vector<Shape>& parts);
Shape intersection(const Shape& a, const Shape& b);
// a without b.
Shape without(const Shape& a, const Shape& b);
// Only the outline of a shape, centred on its edge.
Shape outline(const Shape& f, float width);
// Grows (positive) or shrinks (negative) a shape by a margin.
Shape grown(const Shape& f, float margin);

// Scaled about the origin by s, turned by `degrees` (clockwise on screen), then moved.
Shape moved(const Shape& f, float s, float degrees, Point shift);
// Point mirror through a centre: the upside-down half of a court card or a corner index.
Shape upsideDown(const Shape& f, Point centre);
// Mirrored left-right about a vertical line.
Shape mirrored(const Shape& f, float axisX);
