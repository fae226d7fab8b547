// The pub table behind the card game: dark planks, a green felt mat with a leather rim,
// a beer mat and the ring a glass left. The middle stays calm for the white texts; the
// mat's edges keep clear of where the pile, the hands and the wallet go.

#include "KartenwirtBilder.hpp"

#include "Quellen.hpp"
#include "Rauschen.hpp"
#include "Schrift.hpp"

#include <algorithm>
#include <cmath>

namespace kartenwirt {

namespace {

constexpr float kW = static_cast<float>(kTischBreite);
constexpr float kT = static_cast<float>(kTischHoehe);

// Planks run left to right; their joints (y) differ a little in width like real boards.
constexpr float kFugen[] = {-8.f, 112.f, 236.f, 358.f, 484.f, 608.f};
const Farbe kHolzDunkel = rgb(46, 26, 15);
const Farbe kHolzHell = rgb(98, 60, 33);

// The felt mat between the pile on the left and the wallet on the right.
const Bereich kMatte{124.f, 14.f, kW - 124.f, kT - 14.f};
constexpr float kMattenRadius = 28.f;
constexpr float kRandBreite = 7.f; // leather rim round the felt
const Farbe kFilzMitte = rgb(34, 104, 66);
const Farbe kFilzRand = rgb(14, 56, 36);

// The lamp over the table and the dark it leaves in the corners.
const Punkt kLampe{400.f, 280.f};

// Beer mat on the wood at the top right, under nothing but Compi's eighth card; the ring
// of a wet glass on the wood at the bottom left.
const Punkt kBierdeckel{742.f, 104.f};
constexpr float kBierdeckelRadius = 45.f;
const Punkt kGlasring{64.f, 508.f};
constexpr float kGlasringRadius = 27.f;

float glatt(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

Farbe holz(Punkt p, const Rauschen& maser, const Rauschen& poren) {
    int brett = 0;
    while (brett + 1 < static_cast<int>(std::size(kFugen)) - 1 && p.y >= kFugen[brett + 1])
        ++brett;
    const float oben = kFugen[brett];
    const float unten = kFugen[brett + 1];
    // Each board has its own piece of the grain, shifted along and across.
    const float u = p.x + 517.f * brett;
    const float v = p.y - oben + 61.f * brett;
    const float verzug = 14.f * maser.schichten(u * 0.0025f, v * 0.01f + brett * 3.1f, 4);
    // Growth rings: bands of uneven width along the board (noise across it, stretched far
    // along it), with a softer regular figure underneath.
    const float baender = glatt(0.3f, 0.7f, maser.schichten(u * 0.0018f + 50.f, (v + verzug) * 0.09f, 4));
    const float figur = 0.5f + 0.5f * std::sin((v + verzug) * 0.3f + 4.f * maser.wert(u * 0.006f, v * 0.04f));
    const float jahr = 0.7f * baender + 0.3f * figur;
    const float faser = poren.schichten(u * 0.015f, v * 0.7f, 3);
    const float ton = 0.25f + 0.45f * jahr * jahr + 0.25f * faser +
                      0.15f * (maser.wert(u * 0.002f + brett * 11.f, brett * 5.f) - 0.5f);
    Farbe c = mischen(kHolzDunkel, kHolzHell, std::clamp(ton, 0.f, 1.f));
    // Dark joints between the boards, with the edges worn round.
    const float fuge = std::min(p.y - oben, unten - p.y);
    c = heller(c, 0.45f + 0.55f * glatt(0.f, 4.f, fuge));
    return c;
}

Farbe filz(Punkt p, const Rauschen& flor) {
    const float dx = (p.x - kLampe.x) / 420.f;
    const float dy = (p.y - kLampe.y) / 330.f;
    const float licht = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
    Farbe c = mischen(kFilzRand, kFilzMitte, glatt(0.f, 0.9f, licht));
    // Fine fibres and a soft mottle, both faint so white text stays sharp on it.
    const float fasern = flor.schichten(p.x * 0.7f, p.y * 0.7f, 2) - 0.5f;
    const float wolken = flor.schichten(p.x * 0.02f + 40.f, p.y * 0.02f, 3) - 0.5f;
    return heller(c, 1.f + 0.09f * fasern + 0.07f * wolken);
}

void matte(Leinwand& bild) {
    const Form rand = rechteck(kMatte, kMattenRadius);
    const Form flaeche = aufgeblasen(rechteck(kMatte, kMattenRadius), -kRandBreite);
    // Soft shadow of the mat on the wood.
    bild.ueberall([&rand](Punkt p) {
        const float d = rand.abstand(Punkt{p.x - 2.f, p.y - 4.f});
        return Farbe{0.f, 0.f, 0.f, 0.55f * (1.f - glatt(-2.f, 12.f, d))};
    });
    // Leather rim: brown, lighter along its crest.
    bild.fuellen(rand, [&rand](Punkt p) {
        const float d = -rand.abstand(p); // 0 at the outer edge, kRandBreite at the felt
        const float wulst = 1.f - std::abs(d - kRandBreite * 0.45f) / (kRandBreite * 0.6f);
        return mischen(rgb(38, 20, 12), rgb(112, 66, 38), std::clamp(wulst, 0.f, 1.f));
    });
    const Rauschen flor(31u);
    bild.fuellen(flaeche, [&flor](Punkt p) { return filz(p, flor); });
    // The felt darkens where it meets the rim.
    bild.fuellen(flaeche, [&flaeche](Punkt p) {
        const float d = -flaeche.abstand(p);
        return Farbe{0.f, 0.f, 0.f, 0.45f * (1.f - glatt(0.f, 10.f, d))};
    });
    // Stitching just inside the rim: short pale dashes along the edge.
    const Form naht = aufgeblasen(flaeche, -5.f);
    const Form nahtLinie = umriss(naht, 1.3f);
    bild.fuellen(nahtLinie, [](Punkt p) {
        const float s = 0.5f + 0.5f * std::sin((p.x + p.y) * 0.9f);
        return Farbe{0.78f, 0.74f, 0.6f, 0.4f * glatt(0.3f, 0.6f, s)};
    });
}

void bierdeckel(Leinwand& bild) {
    const Punkt m = kBierdeckel;
    const float r = kBierdeckelRadius;
    bild.fuellen(kreis({m.x + 2.f, m.y + 3.f}, r + 1.f), rgb(0, 0, 0), 0.45f);
    const Rauschen pappe(55u);
    bild.fuellen(kreis(m, r), [&pappe, m, r](Punkt p) {
        const float n = pappe.schichten(p.x * 0.4f, p.y * 0.4f, 3) - 0.5f;
        const float dx = p.x - m.x;
        const float dy = p.y - m.y;
        // A little less light on the side away from the lamp.
        const float schatten = 0.93f + 0.07f * (-dx - dy) / (2.f * r);
        return heller(rgb(236, 226, 204), schatten + 0.06f * n);
    });
    const Farbe rot = rgb(168, 30, 36);
    bild.fuellen(ring(m, r - 7.f, r - 3.f), rot);
    bild.fuellen(ring(m, r - 10.f, r - 9.f), rot, 0.8f);
    // The pub's name across the middle, with a star above and below.
    static const Schrift schrift(kSchriftExtraFett);
    const Leinwand zum = schrift.zeile("ZUM", 8, rot);
    const Leinwand name = schrift.zeile("KARTENWIRT", 10, rot);
    bild.auflegen(zum, static_cast<int>(std::lround(m.x - zum.breite() / 2.f)), static_cast<int>(m.y - 14.f));
    bild.auflegen(name, static_cast<int>(std::lround(m.x - name.breite() / 2.f)),
                  static_cast<int>(m.y - 1.f));
    bild.fuellen(strich({m.x - 24.f, m.y + 17.f}, {m.x + 24.f, m.y + 17.f}, 1.2f), rot, 0.8f);
    for (float seite : {-1.f, 1.f}) {
        std::vector<Punkt> stern;
        for (int i = 0; i < 10; ++i) {
            const float w = i * 3.14159265f / 5.f;
            const float rr = i % 2 ? 2.f : 4.5f;
            stern.push_back({m.x + seite * 27.f + rr * std::sin(w), m.y - 9.f - rr * std::cos(w)});
        }
        bild.fuellen(vieleck(stern), rot);
    }
    // A damp half-moon where a glass stood on it.
    bild.fuellen(schnitt(ring({m.x - 12.f, m.y + 14.f}, 21.f, 24.f), kreis(m, r)), rgb(150, 120, 80), 0.22f);
}

void glasring(Leinwand& bild) {
    // Water lightens dark varnish: a pale ring, stronger where the glass stood heavier,
    // thinning out in a few places, with a faint haze inside it.
    const Rauschen spur(73u);
    const Punkt m = kGlasring;
    bild.fuellen(kreis(m, kGlasringRadius), Farbe{0.86f, 0.78f, 0.66f, 0.035f});
    bild.fuellen(ring(m, kGlasringRadius - 2.4f, kGlasringRadius + 1.f), [&spur, m](Punkt p) {
        const float w = std::atan2(p.y - m.y, p.x - m.x);
        const float staerke = 0.6f + 0.4f * std::sin(w + 0.8f);
        const float duenner = 0.35f + 0.65f * glatt(0.25f, 0.5f, spur.schichten(w * 1.3f + 10.f, 0.5f, 3));
        return Farbe{0.86f, 0.78f, 0.66f, 0.3f * staerke * duenner};
    });
    // The sharp inner rim a drying drop leaves.
    bild.fuellen(ring(m, kGlasringRadius - 2.6f, kGlasringRadius - 1.9f), Farbe{0.9f, 0.84f, 0.72f, 0.12f});
}

void licht(Leinwand& bild) {
    bild.ueberall([](Punkt p) {
        const float dx = (p.x - kLampe.x) / (kW * 0.62f);
        const float dy = (p.y - kLampe.y) / (kT * 0.62f);
        const float e = std::sqrt(dx * dx + dy * dy);
        return Farbe{0.02f, 0.01f, 0.f, 0.62f * glatt(0.55f, 1.15f, e)};
    });
    // Warm glow of the lamp.
    bild.ueberall([](Punkt p) {
        const float dx = (p.x - kLampe.x) / 360.f;
        const float dy = (p.y - kLampe.y) / 300.f;
        return Farbe{1.f, 0.86f, 0.6f, 0.08f * (1.f - glatt(0.f, 1.f, std::sqrt(dx * dx + dy * dy)))};
    });
}

} // namespace

Leinwand tisch() {
    Leinwand bild(kTischBreite, kTischHoehe);
    const Rauschen maser(11u);
    const Rauschen poren(12u);
    bild.ueberall([&](Punkt p) { return holz(p, maser, poren); });
    glasring(bild);
    matte(bild);
    bierdeckel(bild);
    licht(bild);
    return bild;
}

} // namespace kartenwirt
