#pragma once

#include "Canvas.hpp"
#include "Colour.hpp"
#include "Figure.hpp"
#include "Shape.hpp"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A drawing made of a few simple figures and paints that can be written both as pixels and as
// SVG, so a desktop icon and its scalable twin come from one description. Painted pixels go
// through the drawing kit (Shape, Canvas); the SVG is text of circles, rectangles, paths and
// gradients.
namespace icons {

// A paint: one colour, or a gradient along a line or around a centre. Between the stops it
// blends straight colours, as SVG does, and holds the end colours beyond them.
struct Fill {
    enum class Kind { Flat, Linear, Radial };
    Kind kind = Kind::Flat;
    Point a;       // linear: where the first stop lies; radial: the centre
    Point b;       // linear: where the last stop lies
    float r = 0.f; // radial: the radius of the last stop
    std::vector<std::pair<float, Colour>> stops;

    Colour at(Point p) const;
};

Fill flat(const Colour& colour);
Fill linear(Point a, const Colour& from, Point b, const Colour& to);
Fill radial(Point centre, float r, std::vector<std::pair<float, Colour>> stops);

// Paints into a square picture, into SVG text, or both. The drawing is laid out on a square of
// `units` units; moves, turns and scalings (transformed) nest like SVG groups.
class Drawing {
public:
    // picture may be null (only SVG), svg off (only pixels).
    Drawing(Canvas* picture, bool svg, float units);

    void fill(const Figure& figure, const Fill& colour, float opacity = 1.f);
    // Only inside `inner`: a gloss on a tile, a glint on a card's sign.
    void fillInside(const Figure& figure, const Figure& inner, const Fill& colour, float opacity = 1.f);
    // The outline of the figure, centred on its edge (of a filled figure: not of a line or ring,
    // which SVG already draws as strokes).
    void stroke(const Figure& figure, float width, const Fill& colour, float opacity = 1.f);
    // A soft dark shadow of the figure, moved by offset and blurred over about `soft` units.
    void shadow(const Figure& figure, Point offset, float soft, float opacity);

    // Draws `content` moved to `origin`, turned by `degrees` (clockwise) and scaled by `scale`.
    void transformed(Point origin, float degrees, float scale, const std::function<void()>& content);

    // A piece of a game's own art where it lies in the current transform: the picture itself, its
    // top-left corner at `corner`, `width` units wide, drawn `factor` times its size, in the
    // pixels; and `vectorArt`, which draws the same piece in its own pixel units, in the SVG.
    void piece(const Canvas& picture, unsigned factor, Point corner, float width,
               const std::function<void(Drawing&)>& vectorArt);
    // Like piece, but only what lies inside `frame` (units of the drawing) is shown.
    void pieceInside(const Figure& frame, const Canvas& picture, unsigned factor, Point corner, float width,
                     const std::function<void(Drawing&)>& vectorArt);

    // The SVG document around what has been drawn.
    std::string svgDocument() const;

private:
    // A similarity: scaled by s, turned by degrees, then moved by v.
    struct Transform {
        float s = 1.f;
        float degrees = 0.f;
        Point v;
    };
    Shape inPixels(const Shape& f) const;
    Canvas::Paint paint(const Fill& colour) const;
    Point pointInPixels(Point p) const;
    // The reference to a paint (a colour or a gradient's id) and the share of cover it adds.
    std::pair<std::string, float> fillSvg(const Fill& colour);
    std::string definition(const std::string& kind, const std::string& content);
    void figureSvg(const Figure& figure, const Fill& colour, float opacity, float outline,
                   const std::string& extra);
    void lay(const Canvas& picture, unsigned factor, Point corner, float width, Canvas& target) const;
    void vectorPiece(Point corner, float width, float pieceWidth,
                     const std::function<void(Drawing&)>& vectorArt);

    Canvas* m_canvas;
    bool m_svg;
    float m_units;
    float m_k; // pixels per unit
    Transform m_transform;
    std::string m_body;
    std::string m_definitions;
    std::map<std::string, std::string> m_ids; // a definition's content -> its id
};

} // namespace icons
