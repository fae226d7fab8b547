#pragma once

#include "Form.hpp"

#include <vector>

// A figure: circle, ring, ellipse, rounded rectangle, polygon, a line with round ends, or several
// closed outlines filled even-odd (a letter with its counters). Unlike
// a Form it remembers what it is, so it can also be written as a vector shape (the desktop
// icons' SVG); a maker that builds a sign from figures draws it the same in both.
struct Figur {
    enum class Art { Kreis, Ring, Ellipse, Rechteck, Vieleck, Strich, Umrisse };
    Art art = Art::Kreis;
    Punkt a;                  // centre, corner (left, top) or start
    Punkt b;                  // radii, corner (right, bottom), end; a ring's (inner, outer) radius
    float r = 0.f;            // circle radius, corner radius or line width
    std::vector<Punkt> ecken; // polygon
    std::vector<std::vector<Punkt>> umrisse; // outlines

    Form form() const;
};

Figur kreisFigur(Punkt mitte, float r);
Figur ringFigur(Punkt mitte, float innen, float aussen);
Figur ellipseFigur(Punkt mitte, float rx, float ry);
Figur rechteckFigur(Bereich b, float eckradius = 0.f);
Figur vieleckFigur(std::vector<Punkt> ecken);
Figur strichFigur(Punkt a, Punkt b, float breite);
Figur umrissFigur(std::vector<std::vector<Punkt>> umrisse);

// Several figures as one shape.
Form vereinigt(const std::vector<Figur>& teile);
