#include "Form.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kPi = 3.14159265358979f;

float laenge(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Distance from p to the segment a-b.
float zurStrecke(Punkt p, Punkt a, Punkt b) {
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float wx = p.x - a.x;
    const float wy = p.y - a.y;
    const float ll = ex * ex + ey * ey;
    const float t = ll > 0.f ? std::clamp((wx * ex + wy * ey) / ll, 0.f, 1.f) : 0.f;
    return laenge(wx - ex * t, wy - ey * t);
}

Bereich huelle(const Bereich& a, const Bereich& b) {
    return Bereich{std::min(a.links, b.links), std::min(a.oben, b.oben), std::max(a.rechts, b.rechts),
                   std::max(a.unten, b.unten)};
}

Bereich erweitert(const Bereich& a, float rand) {
    return Bereich{a.links - rand, a.oben - rand, a.rechts + rand, a.unten + rand};
}

} // namespace

Form kreis(Punkt mitte, float radius) {
    return Form{[=](Punkt p) { return laenge(p.x - mitte.x, p.y - mitte.y) - radius; },
                Bereich{mitte.x - radius, mitte.y - radius, mitte.x + radius, mitte.y + radius}};
}

Form ellipse(Punkt mitte, float rx, float ry) {
    // Distance scaled by the gradient length: close to exact near the edge, which is all
    // the edge smoothing needs.
    return Form{[=](Punkt p) {
                    const float x = (p.x - mitte.x) / rx;
                    const float y = (p.y - mitte.y) / ry;
                    const float k = laenge(x, y);
                    const float gx = x / rx;
                    const float gy = y / ry;
                    const float g = laenge(gx, gy);
                    if (g < 1e-6f)
                        return -std::min(rx, ry);
                    return (k - 1.f) * k / g;
                },
                Bereich{mitte.x - rx, mitte.y - ry, mitte.x + rx, mitte.y + ry}};
}

Form rechteck(Bereich r, float eckradius) {
    const Punkt mitte{(r.links + r.rechts) / 2.f, (r.oben + r.unten) / 2.f};
    const float hx = (r.rechts - r.links) / 2.f - eckradius;
    const float hy = (r.unten - r.oben) / 2.f - eckradius;
    return Form{[=](Punkt p) {
                    const float qx = std::abs(p.x - mitte.x) - hx;
                    const float qy = std::abs(p.y - mitte.y) - hy;
                    return laenge(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) -
                           eckradius;
                },
                r};
}

Form vieleck(std::vector<Punkt> ecken) {
    Bereich b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
              std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Punkt& e : ecken)
        b = Bereich{std::min(b.links, e.x), std::min(b.oben, e.y), std::max(b.rechts, e.x),
                    std::max(b.unten, e.y)};
    return Form{[ecken = std::move(ecken)](Punkt p) {
                    // Distance to the nearest edge, sign from the even-odd crossing test.
                    float d = std::numeric_limits<float>::max();
                    bool innen = false;
                    const std::size_t n = ecken.size();
                    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                        const Punkt& a = ecken[j];
                        const Punkt& c = ecken[i];
                        d = std::min(d, zurStrecke(p, a, c));
                        if ((a.y > p.y) != (c.y > p.y) && p.x < a.x + (p.y - a.y) * (c.x - a.x) / (c.y - a.y))
                            innen = !innen;
                    }
                    return innen ? -d : d;
                },
                b};
}

Form strich(Punkt a, Punkt b, float breite) {
    const float r = breite / 2.f;
    return Form{[=](Punkt p) { return zurStrecke(p, a, b) - r; },
                Bereich{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
                        std::max(a.y, b.y) + r}};
}

Form ring(Punkt mitte, float innen, float aussen) {
    return ohne(kreis(mitte, aussen), kreis(mitte, innen));
}

Form vereinigung(const Form& a, const Form& b) {
    return Form{[fa = a.abstand, fb = b.abstand](Punkt p) { return std::min(fa(p), fb(p)); },
                huelle(a.bereich, b.bereich)};
}

Form vereinigung(const std::vector<Form>& teile) {
    Form ergebnis = teile.front();
    for (std::size_t i = 1; i < teile.size(); ++i)
        ergebnis = vereinigung(ergebnis, teile[i]);
    return ergebnis;
}

Form schnitt(const Form& a, const Form& b) {
    const Bereich x{std::max(a.bereich.links, b.bereich.links), std::max(a.bereich.oben, b.bereich.oben),
                    std::min(a.bereich.rechts, b.bereich.rechts), std::min(a.bereich.unten, b.bereich.unten)};
    return Form{[fa = a.abstand, fb = b.abstand](Punkt p) { return std::max(fa(p), fb(p)); }, x};
}

Form ohne(const Form& a, const Form& b) {
    return Form{[fa = a.abstand, fb = b.abstand](Punkt p) { return std::max(fa(p), -fb(p)); }, a.bereich};
}

Form umriss(const Form& f, float breite) {
    return Form{[fa = f.abstand, h = breite / 2.f](Punkt p) { return std::abs(fa(p)) - h; },
                erweitert(f.bereich, breite / 2.f)};
}

Form aufgeblasen(const Form& f, float rand) {
    return Form{[fa = f.abstand, rand](Punkt p) { return fa(p) - rand; }, erweitert(f.bereich, rand)};
}

Form bewegt(const Form& f, float s, float grad, Punkt v) {
    const float w = grad * kPi / 180.f;
    const float c = std::cos(w);
    const float n = std::sin(w);
    // The box of the moved shape: the moved corners of the old box.
    const Bereich& b = f.bereich;
    const Punkt ecken[4] = {{b.links, b.oben}, {b.rechts, b.oben}, {b.links, b.unten}, {b.rechts, b.unten}};
    Bereich neu{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Punkt& e : ecken) {
        const float x = s * (e.x * c - e.y * n) + v.x;
        const float y = s * (e.x * n + e.y * c) + v.y;
        neu = Bereich{std::min(neu.links, x), std::min(neu.oben, y), std::max(neu.rechts, x),
                      std::max(neu.unten, y)};
    }
    return Form{[fa = f.abstand, s, c, n, v](Punkt p) {
                    const float x = (p.x - v.x) / s;
                    const float y = (p.y - v.y) / s;
                    return s * fa(Punkt{x * c + y * n, -x * n + y * c});
                },
                neu};
}

Form gestuerzt(const Form& f, Punkt m) {
    const Bereich& b = f.bereich;
    return Form{[fa = f.abstand, m](Punkt p) {
                    return fa(Punkt{2.f * m.x - p.x, 2.f * m.y - p.y});
                },
                Bereich{2.f * m.x - b.rechts, 2.f * m.y - b.unten, 2.f * m.x - b.links, 2.f * m.y - b.oben}};
}

Form gespiegelt(const Form& f, float achseX) {
    const Bereich& b = f.bereich;
    return Form{[fa = f.abstand, achseX](Punkt p) {
                    return fa(Punkt{2.f * achseX - p.x, p.y});
                },
                Bereich{2.f * achseX - b.rechts, b.oben, 2.f * achseX - b.links, b.unten}};
}
