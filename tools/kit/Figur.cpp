#include "Figur.hpp"

#include <utility>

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
    case Art::Umrisse: {
        // Even-odd: each further outline flips inside and outside where it lies.
        Form f = vieleck(umrisse.front());
        for (std::size_t i = 1; i < umrisse.size(); ++i) {
            const Form neu = vieleck(umrisse[i]);
            f = vereinigung(ohne(f, neu), ohne(neu, f));
        }
        return f;
    }
    case Art::Strich:
        break;
    }
    return strich(a, b, r);
}

Figur kreisFigur(Punkt mitte, float r) {
    return Figur{Figur::Art::Kreis, mitte, {}, r, {}, {}};
}

Figur ringFigur(Punkt mitte, float innen, float aussen) {
    return Figur{Figur::Art::Ring, mitte, {innen, aussen}, 0.f, {}, {}};
}

Figur ellipseFigur(Punkt mitte, float rx, float ry) {
    return Figur{Figur::Art::Ellipse, mitte, {rx, ry}, 0.f, {}, {}};
}

Figur rechteckFigur(Bereich b, float eckradius) {
    return Figur{Figur::Art::Rechteck, {b.links, b.oben}, {b.rechts, b.unten}, eckradius, {}, {}};
}

Figur vieleckFigur(std::vector<Punkt> ecken) {
    return Figur{Figur::Art::Vieleck, {}, {}, 0.f, std::move(ecken), {}};
}

Figur strichFigur(Punkt a, Punkt b, float breite) {
    return Figur{Figur::Art::Strich, a, b, breite, {}, {}};
}

Figur umrissFigur(std::vector<std::vector<Punkt>> umrisse) {
    return Figur{Figur::Art::Umrisse, {}, {}, 0.f, {}, std::move(umrisse)};
}

Form vereinigt(const std::vector<Figur>& teile) {
    std::vector<Form> formen;
    for (const Figur& f : teile)
        formen.push_back(f.form());
    return vereinigung(formen);
}
