#include "Figure.hpp"

#include <utility>

Shape Figure::shape() const {
    switch (kind) {
    case Kind::Circle:
        return circle(a, r);
    case Kind::Ring:
        return ring(a, b.x, b.y);
    case Kind::Ellipse:
        return ellipse(a, b.x, b.y);
    case Kind::Rectangle:
        return rectangle(Bounds{a.x, a.y, b.x, b.y}, r);
    case Kind::Polygon:
        return polygon(corners);
    case Kind::Outlines: {
        // Even-odd: each further outline flips inside and outside where it lies.
        Shape f = polygon(outlines.front());
        for (std::size_t i = 1; i < outlines.size(); ++i) {
            const Shape fresh = polygon(outlines[i]);
            f = unite(without(f, fresh), without(fresh, f));
        }
        return f;
    }
    case Kind::Line:
        break;
    }
    return line(a, b, r);
}

Figure circleFigure(Point centre, float r) {
    return Figure{Figure::Kind::Circle, centre, {}, r, {}, {}};
}

Figure ringFigure(Point centre, float inner, float outer) {
    return Figure{Figure::Kind::Ring, centre, {inner, outer}, 0.f, {}, {}};
}

Figure ellipseFigure(Point centre, float rx, float ry) {
    return Figure{Figure::Kind::Ellipse, centre, {rx, ry}, 0.f, {}, {}};
}

Figure rectangleFigure(Bounds b, float cornerRadius) {
    return Figure{Figure::Kind::Rectangle, {b.left, b.top}, {b.right, b.bottom}, cornerRadius, {}, {}};
}

Figure polygonFigure(std::vector<Point> corners) {
    return Figure{Figure::Kind::Polygon, {}, {}, 0.f, std::move(corners), {}};
}

Figure lineFigure(Point a, Point b, float width) {
    return Figure{Figure::Kind::Line, a, b, width, {}, {}};
}

Figure outlineFigure(std::vector<std::vector<Point>> outlines) {
    return Figure{Figure::Kind::Outlines, {}, {}, 0.f, {}, std::move(outlines)};
}

Shape united(const std::vector<Figure>& parts) {
    std::vector<Shape> shapes;
    for (const Figure& f : parts)
        shapes.push_back(f.shape());
    return unite(shapes);
}
