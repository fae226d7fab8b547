#pragma once

#include "Shape.hpp"

#include <vector>

// A figure: circle, ring, ellipse, rounded rectangle, polygon, a line with round ends, or several
// closed outlines filled even-odd (a letter with its counters). Unlike
// a Shape it remembers what it is, so it can also be written as a vector shape (the desktop
// icons' SVG); a maker that builds a sign from figures draws it the same in both.
struct Figure {
    enum class Kind { Circle, Ring, Ellipse, Rectangle, Polygon, Line, Outlines };
    Kind kind = Kind::Circle;
    Point a;                    // centre, corner (left, top) or start
    Point b;                    // radii, corner (right, bottom), end; a ring's (inner, outer) radius
    float r = 0.f;              // circle radius, corner radius or line width
    std::vector<Point> corners; // polygon
    std::vector<std::vector<Point>> outlines; // outlines

    Shape shape() const;
};

Figure circleFigure(Point centre, float r);
Figure ringFigure(Point centre, float inner, float outer);
Figure ellipseFigure(Point centre, float rx, float ry);
Figure rectangleFigure(Bounds b, float cornerRadius = 0.f);
Figure polygonFigure(std::vector<Point> corners);
Figure lineFigure(Point a, Point b, float width);
Figure outlineFigure(std::vector<std::vector<Point>> outlines);

// Several figures as one shape.
Shape united(const std::vector<Figure>& parts);
