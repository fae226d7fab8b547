#include "Leinwand.hpp"

#include "Dateien.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Share of a pixel that a shape covers, from the signed distance at its centre: a pixel
// wide ramp across the edge.
float deckungAus(float abstand) {
    return std::clamp(0.5f - abstand, 0.f, 1.f);
}

} // namespace

Leinwand::Leinwand(unsigned breite, unsigned hoehe, Farbe grund)
    : m_breite(breite), m_hoehe(hoehe),
      m_pixel(static_cast<std::size_t>(breite) * hoehe,
              Farbe{grund.r * grund.a, grund.g * grund.a, grund.b * grund.a, grund.a}) {}

Farbe Leinwand::pixel(unsigned x, unsigned y) const {
    const Farbe& p = m_pixel[static_cast<std::size_t>(y) * m_breite + x];
    if (p.a <= 0.f)
        return Farbe{0.f, 0.f, 0.f, 0.f};
    return Farbe{p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Leinwand::mischen(std::size_t i, const Farbe& farbe, float deckung) {
    const float a = std::clamp(farbe.a * deckung, 0.f, 1.f);
    if (a <= 0.f)
        return;
    Farbe& d = m_pixel[i];
    const float rest = 1.f - a;
    d.r = farbe.r * a + d.r * rest;
    d.g = farbe.g * a + d.g * rest;
    d.b = farbe.b * a + d.b * rest;
    d.a = a + d.a * rest;
}

void Leinwand::fuellen(const Form& form, const Farbe& farbe, float deckung) {
    fuellen(
        form, [&farbe](Punkt) { return farbe; }, deckung);
}

Leinwand Leinwand::vergroessert(unsigned breite, unsigned hoehe, unsigned faktor) {
    Leinwand bild(breite * faktor, hoehe * faktor);
    bild.m_faktor = static_cast<float>(faktor);
    return bild;
}

Form Leinwand::inPixeln(const Form& form) const {
    return m_faktor == 1.f ? form : bewegt(form, m_faktor, 0.f, Punkt{});
}

Leinwand::Farbverlauf Leinwand::inEinheiten(const Farbverlauf& farbe) const {
    if (m_faktor == 1.f)
        return farbe;
    return [&farbe, k = m_faktor](Punkt p) {
        return farbe(Punkt{p.x / k, p.y / k});
    };
}

void Leinwand::fuellen(const Form& einheiten, const Farbverlauf& inFarbe, float deckung) {
    const Form form = inPixeln(einheiten);
    const Farbverlauf farbe = inEinheiten(inFarbe);
    const int x0 = std::max(0, static_cast<int>(std::floor(form.bereich.links)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(form.bereich.oben)) - 1);
    const int x1 =
        std::min(static_cast<int>(m_breite) - 1, static_cast<int>(std::ceil(form.bereich.rechts)) + 1);
    const int y1 =
        std::min(static_cast<int>(m_hoehe) - 1, static_cast<int>(std::ceil(form.bereich.unten)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Punkt p{x + 0.5f, y + 0.5f};
            const float d = deckungAus(form.abstand(p));
            if (d <= 0.f)
                continue;
            mischen(static_cast<std::size_t>(y) * m_breite + x, farbe(p), d * deckung);
        }
    }
}

void Leinwand::ueberall(const Farbverlauf& inFarbe) {
    const Farbverlauf farbe = inEinheiten(inFarbe);
    for (unsigned y = 0; y < m_hoehe; ++y)
        for (unsigned x = 0; x < m_breite; ++x)
            mischen(static_cast<std::size_t>(y) * m_breite + x, farbe(Punkt{x + 0.5f, y + 0.5f}), 1.f);
}

void Leinwand::auflegen(const Leinwand& oben, int x, int y, bool gestuerzt) {
    for (unsigned j = 0; j < oben.m_hoehe; ++j) {
        for (unsigned i = 0; i < oben.m_breite; ++i) {
            const unsigned si = gestuerzt ? oben.m_breite - 1 - i : i;
            const unsigned sj = gestuerzt ? oben.m_hoehe - 1 - j : j;
            const int tx = x + static_cast<int>(i);
            const int ty = y + static_cast<int>(j);
            if (tx < 0 || ty < 0 || tx >= static_cast<int>(m_breite) || ty >= static_cast<int>(m_hoehe))
                continue;
            const Farbe& s = oben.m_pixel[static_cast<std::size_t>(sj) * oben.m_breite + si];
            Farbe& d = m_pixel[static_cast<std::size_t>(ty) * m_breite + tx];
            const float rest = 1.f - s.a;
            d.r = s.r + d.r * rest;
            d.g = s.g + d.g * rest;
            d.b = s.b + d.b * rest;
            d.a = s.a + d.a * rest;
        }
    }
}

namespace {

// One level of the halving pyramid: premultiplied pixels, transparent outside.
struct Stufe {
    int breite = 0;
    int hoehe = 0;
    std::vector<Farbe> pixel;

    Farbe bei(int x, int y) const {
        if (x < 0 || y < 0 || x >= breite || y >= hoehe)
            return Farbe{0.f, 0.f, 0.f, 0.f};
        return pixel[static_cast<std::size_t>(y) * breite + x];
    }
    // Bilinear between the four pixel centres around (u, v), in pixels of this level.
    Farbe abgetastet(float u, float v) const {
        const float fx = u - 0.5f;
        const float fy = v - 0.5f;
        const int x = static_cast<int>(std::floor(fx));
        const int y = static_cast<int>(std::floor(fy));
        const float tx = fx - x;
        const float ty = fy - y;
        const Farbe a = ::mischen(bei(x, y), bei(x + 1, y), tx);
        const Farbe b = ::mischen(bei(x, y + 1), bei(x + 1, y + 1), tx);
        return ::mischen(a, b, ty);
    }
    Stufe halbiert() const {
        Stufe h{(breite + 1) / 2, (hoehe + 1) / 2, {}};
        h.pixel.resize(static_cast<std::size_t>(h.breite) * h.hoehe);
        for (int y = 0; y < h.hoehe; ++y)
            for (int x = 0; x < h.breite; ++x) {
                const Farbe s[4] = {bei(2 * x, 2 * y), bei(2 * x + 1, 2 * y), bei(2 * x, 2 * y + 1),
                                    bei(2 * x + 1, 2 * y + 1)};
                h.pixel[static_cast<std::size_t>(y) * h.breite + x] = Farbe{
                    (s[0].r + s[1].r + s[2].r + s[3].r) / 4.f, (s[0].g + s[1].g + s[2].g + s[3].g) / 4.f,
                    (s[0].b + s[1].b + s[2].b + s[3].b) / 4.f, (s[0].a + s[1].a + s[2].a + s[3].a) / 4.f};
            }
        return h;
    }
};

constexpr int kProben = 4; // samples per pixel and axis when a picture is laid resampled

} // namespace

void Leinwand::abbilden(const Leinwand& oben, Punkt mitte, float massstab, float grad, float deckung) {
    if (massstab <= 0.f || oben.m_breite == 0 || oben.m_hoehe == 0)
        return;
    // The level whose pixels lie about one sample apart.
    std::vector<Stufe> stufen{
        Stufe{static_cast<int>(oben.m_breite), static_cast<int>(oben.m_hoehe), oben.m_pixel}};
    float teiler = 1.f;
    while (kProben * massstab * teiler * 2.f <= 1.f && stufen.back().breite > 1 && stufen.back().hoehe > 1) {
        stufen.push_back(stufen.back().halbiert());
        teiler *= 2.f;
    }
    const Stufe& stufe = stufen.back();
    const float w = grad * 3.14159265f / 180.f;
    const float c = std::cos(w);
    const float s = std::sin(w);
    const float hb = oben.m_breite / 2.f;
    const float hh = oben.m_hoehe / 2.f;
    // The target pixels the turned picture can reach.
    const float rx = (std::abs(c) * hb + std::abs(s) * hh) * massstab + 1.f;
    const float ry = (std::abs(s) * hb + std::abs(c) * hh) * massstab + 1.f;
    const int x0 = std::max(0, static_cast<int>(std::floor(mitte.x - rx)));
    const int y0 = std::max(0, static_cast<int>(std::floor(mitte.y - ry)));
    const int x1 = std::min(static_cast<int>(m_breite) - 1, static_cast<int>(std::ceil(mitte.x + rx)));
    const int y1 = std::min(static_cast<int>(m_hoehe) - 1, static_cast<int>(std::ceil(mitte.y + ry)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Farbe summe{0.f, 0.f, 0.f, 0.f};
            for (int j = 0; j < kProben; ++j)
                for (int i = 0; i < kProben; ++i) {
                    const float dx = (x + (i + 0.5f) / kProben - mitte.x) / massstab;
                    const float dy = (y + (j + 0.5f) / kProben - mitte.y) / massstab;
                    // Turned back into the picture's own pixels, then into the level's.
                    const float u = (dx * c + dy * s + hb) / teiler;
                    const float v = (-dx * s + dy * c + hh) / teiler;
                    const Farbe p = stufe.abgetastet(u, v);
                    summe = Farbe{summe.r + p.r, summe.g + p.g, summe.b + p.b, summe.a + p.a};
                }
            const float n = static_cast<float>(kProben * kProben);
            const float a = summe.a / n * deckung;
            if (a <= 0.f)
                continue;
            Farbe& d = m_pixel[static_cast<std::size_t>(y) * m_breite + x];
            const float rest = 1.f - a;
            d.r = summe.r / n * deckung + d.r * rest;
            d.g = summe.g / n * deckung + d.g * rest;
            d.b = summe.b / n * deckung + d.b * rest;
            d.a = a + d.a * rest;
        }
}

void Leinwand::tupfen(unsigned x, unsigned y, const Farbe& farbe, float deckung) {
    if (x < m_breite && y < m_hoehe)
        mischen(static_cast<std::size_t>(y) * m_breite + x, farbe, deckung);
}

void Leinwand::zuschneiden(const Form& einheiten) {
    const Form form = inPixeln(einheiten);
    for (unsigned y = 0; y < m_hoehe; ++y) {
        for (unsigned x = 0; x < m_breite; ++x) {
            const float k = deckungAus(form.abstand(Punkt{x + 0.5f, y + 0.5f}));
            Farbe& d = m_pixel[static_cast<std::size_t>(y) * m_breite + x];
            d.r *= k;
            d.g *= k;
            d.b *= k;
            d.a *= k;
        }
    }
}

sf::Image Leinwand::bild() const {
    sf::Image bild;
    bild.create(m_breite, m_hoehe, sf::Color::Transparent);
    auto kanal = [](float v) {
        return static_cast<sf::Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    for (unsigned y = 0; y < m_hoehe; ++y) {
        for (unsigned x = 0; x < m_breite; ++x) {
            const Farbe c = pixel(x, y);
            const sf::Uint8 a = kanal(c.a);
            // Fully transparent pixels carry black, so the file does not depend on what
            // was painted and then cut away.
            if (a == 0)
                bild.setPixel(x, y, sf::Color::Transparent);
            else
                bild.setPixel(x, y, sf::Color(kanal(c.r), kanal(c.g), kanal(c.b), a));
        }
    }
    return bild;
}

bool Leinwand::speichern(const std::string& pfad) const {
    const std::string neu = zwischenname(pfad);
    if (!bild().saveToFile(neu)) {
        std::remove(neu.c_str());
        return false;
    }
    return ersetzen(neu, pfad);
}
