#pragma once

#include <functional>
#include <vector>

// A point or vector in picture pixels, x to the right, y downwards.
struct Punkt {
    float x = 0.f;
    float y = 0.f;
};

// The rectangle a shape lives in; painting never looks outside it.
struct Bereich {
    float links = 0.f;
    float oben = 0.f;
    float rechts = 0.f;
    float unten = 0.f;
};

// A filled shape given by its signed distance: negative inside, positive outside, in pixels.
// Painting turns the distance at each pixel centre into coverage, which gives smooth edges
// without drawing everything several times.
struct Form {
    std::function<float(Punkt)> abstand;
    Bereich bereich;
};

Form kreis(Punkt mitte, float radius);
Form ellipse(Punkt mitte, float rx, float ry);
// Axis-aligned box with rounded corners (radius 0 gives sharp ones).
Form rechteck(Bereich r, float eckradius = 0.f);
// Convex or concave polygon, corners in order.
Form vieleck(std::vector<Punkt> ecken);
// A line with round ends, as if drawn with a pen of that width.
Form strich(Punkt a, Punkt b, float breite);
// Filled ring between two radii.
Form ring(Punkt mitte, float innen, float aussen);

Form vereinigung(const Form& a, const Form& b);
Form vereinigung(const std::vector<Form>& teile);
Form schnitt(const Form& a, const Form& b);
// a without b.
Form ohne(const Form& a, const Form& b);
// Only the outline of a shape, centred on its edge.
Form umriss(const Form& f, float breite);
// Grows (positive) or shrinks (negative) a shape by a margin.
Form aufgeblasen(const Form& f, float rand);

// Scaled about the origin by s, turned by grad degrees (clockwise on screen), then moved.
Form bewegt(const Form& f, float s, float grad, Punkt verschiebung);
// Point mirror through a centre: the upside-down half of a court card or a corner index.
Form gestuerzt(const Form& f, Punkt mitte);
// Mirrored left-right about a vertical line.
Form gespiegelt(const Form& f, float achseX);
