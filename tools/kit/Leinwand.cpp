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

void Leinwand::fuellen(const Form& form, const Farbverlauf& farbe, float deckung) {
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

void Leinwand::ueberall(const Farbverlauf& farbe) {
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

void Leinwand::tupfen(unsigned x, unsigned y, const Farbe& farbe, float deckung) {
    if (x < m_breite && y < m_hoehe)
        mischen(static_cast<std::size_t>(y) * m_breite + x, farbe, deckung);
}

void Leinwand::zuschneiden(const Form& form) {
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
