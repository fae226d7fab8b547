#include "Zeichnung.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace symbole {

namespace {

constexpr float kPi = 3.14159265f;

// Numbers in the SVG: two decimals at most, no trailing zeros, never "-0".
std::string zahl(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    std::string s = text;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string punkt(Punkt p) {
    return zahl(p.x) + " " + zahl(p.y);
}

std::string hex(const Farbe& c) {
    auto kanal = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", kanal(c.r), kanal(c.g), kanal(c.b));
    return text;
}

// The element of a figure up to its paint: "<circle cx=... r=...".
std::string geometrie(const Figur& f) {
    switch (f.art) {
    case Figur::Art::Kreis:
        return "<circle cx=\"" + zahl(f.a.x) + "\" cy=\"" + zahl(f.a.y) + "\" r=\"" + zahl(f.r) + "\"";
    case Figur::Art::Ring:
        return "<circle cx=\"" + zahl(f.a.x) + "\" cy=\"" + zahl(f.a.y) + "\" r=\"" +
               zahl((f.b.x + f.b.y) / 2.f) + "\"";
    case Figur::Art::Ellipse:
        return "<ellipse cx=\"" + zahl(f.a.x) + "\" cy=\"" + zahl(f.a.y) + "\" rx=\"" + zahl(f.b.x) +
               "\" ry=\"" + zahl(f.b.y) + "\"";
    case Figur::Art::Rechteck: {
        std::string e = "<rect x=\"" + zahl(f.a.x) + "\" y=\"" + zahl(f.a.y) + "\" width=\"" +
                        zahl(f.b.x - f.a.x) + "\" height=\"" + zahl(f.b.y - f.a.y) + "\"";
        return f.r > 0.f ? e + " rx=\"" + zahl(f.r) + "\"" : e;
    }
    case Figur::Art::Vieleck: {
        std::string d;
        for (std::size_t i = 0; i < f.ecken.size(); ++i)
            d += (i == 0 ? "M" : "L") + punkt(f.ecken[i]);
        return "<path fill-rule=\"evenodd\" d=\"" + d + "Z\"";
    }
    case Figur::Art::Umrisse: {
        std::string d;
        for (const auto& linie : f.umrisse)
            for (std::size_t i = 0; i < linie.size(); ++i)
                d += (i == 0 ? "M" : "L") + punkt(linie[i]) + (i + 1 == linie.size() ? "Z" : "");
        return "<path fill-rule=\"evenodd\" d=\"" + d + "\"";
    }
    case Figur::Art::Strich:
        return "<line x1=\"" + zahl(f.a.x) + "\" y1=\"" + zahl(f.a.y) + "\" x2=\"" + zahl(f.b.x) +
               "\" y2=\"" + zahl(f.b.y) + "\" stroke-linecap=\"round\"";
    }
    return {};
}

std::string deckungSvg(const char* name, float deckung) {
    return deckung >= 1.f ? std::string() : std::string(" ") + name + "=\"" + zahl(deckung) + "\"";
}

// A shape whose edge fades over breite pixels instead of one: shadows.
Form weich(const Form& f, float breite) {
    const Bereich& b = f.bereich;
    return Form{[fa = f.abstand, breite](Punkt p) { return fa(p) / breite; },
                Bereich{b.links - breite, b.oben - breite, b.rechts + breite, b.unten + breite}};
}

} // namespace

Farbe Anstrich::an(Punkt p) const {
    if (art == Art::Flach || stufen.size() < 2)
        return stufen.empty() ? Farbe{} : stufen.front().second;
    float t = 0.f;
    if (art == Art::Linear) {
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    } else {
        t = std::hypot(p.x - a.x, p.y - a.y) / r;
    }
    if (t <= stufen.front().first)
        return stufen.front().second;
    for (std::size_t i = 1; i < stufen.size(); ++i)
        if (t <= stufen[i].first) {
            const auto& [t0, c0] = stufen[i - 1];
            const auto& [t1, c1] = stufen[i];
            return mischen(c0, c1, t1 > t0 ? (t - t0) / (t1 - t0) : 1.f);
        }
    return stufen.back().second;
}

Anstrich flach(const Farbe& farbe) {
    Anstrich a;
    a.stufen = {{0.f, farbe}};
    return a;
}

Anstrich linear(Punkt a, const Farbe& von, Punkt b, const Farbe& bis) {
    Anstrich s;
    s.art = Anstrich::Art::Linear;
    s.a = a;
    s.b = b;
    s.stufen = {{0.f, von}, {1.f, bis}};
    return s;
}

Anstrich radial(Punkt mitte, float r, std::vector<std::pair<float, Farbe>> stufen) {
    Anstrich s;
    s.art = Anstrich::Art::Radial;
    s.a = mitte;
    s.r = r;
    s.stufen = std::move(stufen);
    return s;
}

Zeichnung::Zeichnung(Leinwand* bild, bool svg, float einheiten)
    : m_bild(bild), m_svg(svg), m_einheiten(einheiten), m_k(bild ? bild->breite() / einheiten : 1.f) {}

Form Zeichnung::inPixeln(const Form& f) const {
    return bewegt(f, m_k * m_lage.s, m_lage.grad, Punkt{m_k * m_lage.v.x, m_k * m_lage.v.y});
}

Punkt Zeichnung::punktInPixeln(Punkt p) const {
    const float w = m_lage.grad * kPi / 180.f;
    const float c = std::cos(w);
    const float n = std::sin(w);
    return Punkt{m_k * (m_lage.s * (p.x * c - p.y * n) + m_lage.v.x),
                 m_k * (m_lage.s * (p.x * n + p.y * c) + m_lage.v.y)};
}

Leinwand::Farbverlauf Zeichnung::farbverlauf(const Anstrich& farbe) const {
    const float w = m_lage.grad * kPi / 180.f;
    return [farbe, l = m_lage, k = m_k, c = std::cos(w), n = std::sin(w)](Punkt p) {
        // From the picture's pixels back into the units the paint was given in.
        const float x = (p.x / k - l.v.x) / l.s;
        const float y = (p.y / k - l.v.y) / l.s;
        return farbe.an(Punkt{x * c + y * n, -x * n + y * c});
    };
}

std::string Zeichnung::definition(const std::string& art, const std::string& inhalt) {
    const auto bekannt = m_ids.find(inhalt);
    if (bekannt != m_ids.end())
        return bekannt->second;
    const std::string id = art + std::to_string(m_ids.size() + 1);
    m_ids.emplace(inhalt, id);
    // The content begins with the element's name; the id goes right after it.
    const std::size_t name = inhalt.find_first_of(" >");
    m_definitionen += inhalt.substr(0, name) + " id=\"" + id + "\"" + inhalt.substr(name) + "\n";
    return id;
}

std::pair<std::string, float> Zeichnung::anstrichSvg(const Anstrich& farbe) {
    if (farbe.art == Anstrich::Art::Flach || farbe.stufen.size() < 2) {
        const Farbe c = farbe.an(Punkt{});
        return {hex(c), c.a};
    }
    std::string inhalt = farbe.art == Anstrich::Art::Linear
                             ? "<linearGradient gradientUnits=\"userSpaceOnUse\" x1=\"" + zahl(farbe.a.x) +
                                   "\" y1=\"" + zahl(farbe.a.y) + "\" x2=\"" + zahl(farbe.b.x) + "\" y2=\"" +
                                   zahl(farbe.b.y) + "\">"
                             : "<radialGradient gradientUnits=\"userSpaceOnUse\" cx=\"" + zahl(farbe.a.x) +
                                   "\" cy=\"" + zahl(farbe.a.y) + "\" r=\"" + zahl(farbe.r) + "\">";
    for (const auto& [t, c] : farbe.stufen)
        inhalt += "<stop offset=\"" + zahl(t) + "\" stop-color=\"" + hex(c) + "\"" +
                  deckungSvg("stop-opacity", c.a) + "/>";
    inhalt += farbe.art == Anstrich::Art::Linear ? "</linearGradient>" : "</radialGradient>";
    return {"url(#" + definition("v", inhalt) + ")", 1.f};
}

void Zeichnung::figurSvg(const Figur& figur, const Anstrich& farbe, float deckung, float umriss,
                         const std::string& zusatz) {
    const auto [bezug, alpha] = anstrichSvg(farbe);
    const float d = deckung * alpha;
    std::string e = geometrie(figur);
    if (figur.art == Figur::Art::Strich || figur.art == Figur::Art::Ring)
        e += " fill=\"none\" stroke=\"" + bezug + "\" stroke-width=\"" +
             zahl(figur.art == Figur::Art::Strich ? figur.r : figur.b.y - figur.b.x) + "\"" +
             deckungSvg("stroke-opacity", d);
    else if (umriss > 0.f)
        e += " fill=\"none\" stroke=\"" + bezug + "\" stroke-width=\"" + zahl(umriss) + "\"" +
             deckungSvg("stroke-opacity", d);
    else
        e += " fill=\"" + bezug + "\"" + deckungSvg("fill-opacity", d);
    m_koerper += e + zusatz + "/>\n";
}

void Zeichnung::fuellen(const Figur& figur, const Anstrich& farbe, float deckung) {
    if (m_bild)
        m_bild->fuellen(inPixeln(figur.form()), farbverlauf(farbe), deckung);
    if (m_svg)
        figurSvg(figur, farbe, deckung, 0.f, "");
}

void Zeichnung::fuellenIn(const Figur& figur, const Figur& innen, const Anstrich& farbe, float deckung) {
    if (m_bild)
        m_bild->fuellen(inPixeln(schnitt(figur.form(), innen.form())), farbverlauf(farbe), deckung);
    if (m_svg) {
        const std::string id = definition("k", "<clipPath>" + geometrie(innen) + "/></clipPath>");
        figurSvg(figur, farbe, deckung, 0.f, " clip-path=\"url(#" + id + ")\"");
    }
}

void Zeichnung::umreissen(const Figur& figur, float breite, const Anstrich& farbe, float deckung) {
    if (m_bild)
        m_bild->fuellen(inPixeln(umriss(figur.form(), breite)), farbverlauf(farbe), deckung);
    if (m_svg)
        figurSvg(figur, farbe, deckung, breite, "");
}

void Zeichnung::schatten(const Figur& figur, Punkt versatz, float weichheit, float deckung) {
    const Anstrich schwarz = flach(Farbe{0.f, 0.f, 0.f, 1.f});
    if (m_bild)
        m_bild->fuellen(weich(inPixeln(bewegt(figur.form(), 1.f, 0.f, versatz)), weichheit * m_k * m_lage.s),
                        farbverlauf(schwarz), deckung);
    if (m_svg) {
        // A linear ramp over `weich` has the slope of a Gaussian blur of 0.4 times that.
        const std::string id = definition(
            "f",
            "<filter x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\"><feGaussianBlur stdDeviation=\"" +
                zahl(0.4f * weichheit) + "\"/></filter>");
        figurSvg(figur, schwarz, deckung, 0.f,
                 " transform=\"translate(" + punkt(versatz) + ")\" filter=\"url(#" + id + ")\"");
    }
}

void Zeichnung::lage(Punkt um, float grad, float massstab, const std::function<void()>& inhalt) {
    const Lage alt = m_lage;
    const float w = alt.grad * kPi / 180.f;
    m_lage.v = Punkt{alt.s * (um.x * std::cos(w) - um.y * std::sin(w)) + alt.v.x,
                     alt.s * (um.x * std::sin(w) + um.y * std::cos(w)) + alt.v.y};
    m_lage.grad = alt.grad + grad;
    m_lage.s = alt.s * massstab;
    if (m_svg) {
        std::string t;
        if (um.x != 0.f || um.y != 0.f)
            t += "translate(" + punkt(um) + ")";
        if (grad != 0.f)
            t += std::string(t.empty() ? "" : " ") + "rotate(" + zahl(grad) + ")";
        if (massstab != 1.f)
            t += std::string(t.empty() ? "" : " ") + "scale(" + zahl(massstab) + ")";
        m_koerper += "<g transform=\"" + t + "\">\n";
    }
    inhalt();
    if (m_svg)
        m_koerper += "</g>\n";
    m_lage = alt;
}

void Zeichnung::legen(const Leinwand& bild, unsigned faktor, Punkt ecke, float breite, Leinwand& ziel) const {
    const float eigen = static_cast<float>(bild.breite()) / faktor; // the piece's own width
    const float proPixel = breite / eigen;                          // units per pixel of the piece
    const Punkt mitte{ecke.x + bild.breite() / 2.f / faktor * proPixel,
                      ecke.y + bild.hoehe() / 2.f / faktor * proPixel};
    ziel.abbilden(bild, punktInPixeln(mitte), m_k * m_lage.s * proPixel / faktor, m_lage.grad);
}

void Zeichnung::vektorStueck(Punkt ecke, float breite, float stueckBreite,
                             const std::function<void(Zeichnung&)>& vektor) {
    // The SVG draws the piece anew in its own pixel units; the pixels have it already.
    Leinwand* bild = m_bild;
    m_bild = nullptr;
    lage(ecke, 0.f, breite / stueckBreite, [&] { vektor(*this); });
    m_bild = bild;
}

void Zeichnung::stueck(const Leinwand& bild, unsigned faktor, Punkt ecke, float breite,
                       const std::function<void(Zeichnung&)>& vektor) {
    if (m_bild)
        legen(bild, faktor, ecke, breite, *m_bild);
    if (m_svg)
        vektorStueck(ecke, breite, static_cast<float>(bild.breite()) / faktor, vektor);
}

void Zeichnung::stueckIn(const Figur& rahmen, const Leinwand& bild, unsigned faktor, Punkt ecke, float breite,
                         const std::function<void(Zeichnung&)>& vektor) {
    if (m_bild) {
        Leinwand ausschnitt(m_bild->breite(), m_bild->hoehe());
        legen(bild, faktor, ecke, breite, ausschnitt);
        ausschnitt.zuschneiden(inPixeln(rahmen.form()));
        m_bild->auflegen(ausschnitt, 0, 0);
    }
    if (m_svg) {
        const std::string id = definition("k", "<clipPath>" + geometrie(rahmen) + "/></clipPath>");
        m_koerper += "<g clip-path=\"url(#" + id + ")\">\n";
        vektorStueck(ecke, breite, static_cast<float>(bild.breite()) / faktor, vektor);
        m_koerper += "</g>\n";
    }
}

std::string Zeichnung::svgDokument() const {
    const std::string e = zahl(m_einheiten);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           e + "\" height=\"" + e + "\" viewBox=\"0 0 " + e + " " + e + "\">\n<defs>\n" + m_definitionen +
           "</defs>\n" + m_koerper + "</svg>\n";
}

} // namespace symbole
