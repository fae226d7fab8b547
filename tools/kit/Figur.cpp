#include "Figur.hpp"

Form Figur::form() const {
    switch (art) {
    case Art::Kreis:
        return kreis(a, r);
    case Art::Ring:
        return ring(a, b.x, b.y);
    case Art::Ellipse:
        return ellipse(a, b.x, b.y);
    case Art::Rechteck:
        return rechteck(Bereich{a.x, a.y, b.x, b.y}, r);
    case Art::Vieleck:
        return vieleck(ecken);
    case Art::Strich:
        break;
    }
    return strich(a, b, r);
}

Figur kreisFigur(Punkt mitte, float r) {
    Figur f;
    f.a = mitte;
    f.r = r;
    return f;
}

Figur ringFigur(Punkt mitte, float innen, float aussen) {
    Figur f;
    f.art = Figur::Art::Ring;
    f.a = mitte;
    f.b = Punkt{innen, aussen};
    return f;
}

Figur ellipseFigur(Punkt mitte, float rx, float ry) {
    Figur f;
    f.art = Figur::Art::Ellipse;
    f.a = mitte;
    f.b = Punkt{rx, ry};
    return f;
}

Figur rechteckFigur(Bereich b, float eckradius) {
    Figur f;
    f.art = Figur::Art::Rechteck;
    f.a = Punkt{b.links, b.oben};
    f.b = Punkt{b.rechts, b.unten};
    f.r = eckradius;
    return f;
}

Figur vieleckFigur(std::vector<Punkt> ecken) {
    Figur f;
    f.art = Figur::Art::Vieleck;
    f.ecken = std::move(ecken);
    return f;
}

Figur strichFigur(Punkt a, Punkt b, float breite) {
    Figur f;
    f.art = Figur::Art::Strich;
    f.a = a;
    f.b = b;
    f.r = breite;
    return f;
}

Form vereinigt(const std::vector<Figur>& teile) {
    std::vector<Form> formen;
    for (const Figur& f : teile)
        formen.push_back(f.form());
    return vereinigung(formen);
}

