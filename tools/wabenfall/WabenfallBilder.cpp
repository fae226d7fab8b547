#include "WabenfallBilder.hpp"

#include "Dateien.hpp"
#include "Rauschen.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace wabenfall {

namespace {

constexpr float kPi = 3.14159265f;

struct Steinart {
    Farbe grund;
    Farbe zeichen; // the symbol, light on dark stones and dark on the light one
};

// Colours that stay apart for colour-blind players (after Okabe and Ito), each with a symbol:
// 0 star, 1 bell, 2 snowflake, 3 tree, 4 heart.
const Steinart kArten[kFarben] = {
    {rgb(240, 214, 60), rgb(96, 62, 0)},      {rgb(213, 94, 0), rgb(255, 246, 232)},
    {rgb(86, 180, 233), rgb(255, 255, 255)},  {rgb(0, 150, 110), rgb(240, 255, 246)},
    {rgb(204, 110, 167), rgb(255, 244, 250)},
};

const Punkt kSteinMitte{14.f, 16.f};

std::vector<Figur> stern(Punkt m, float aussen, float innen) {
    std::vector<Punkt> ecken;
    for (int i = 0; i < 10; ++i) {
        const float w = -kPi / 2.f + i * kPi / 5.f;
        const float r = i % 2 == 0 ? aussen : innen;
        ecken.push_back({m.x + r * std::cos(w), m.y + r * std::sin(w)});
    }
    return {vieleckFigur(ecken)};
}

std::vector<Figur> glocke(Punkt m) {
    return {kreisFigur({m.x, m.y - 2.2f}, 3.8f),
            vieleckFigur({{m.x - 3.8f, m.y - 2.4f},
                          {m.x + 3.8f, m.y - 2.4f},
                          {m.x + 4.6f, m.y + 2.2f},
                          {m.x + 6.2f, m.y + 4.0f},
                          {m.x - 6.2f, m.y + 4.0f},
                          {m.x - 4.6f, m.y + 2.2f}}),
            kreisFigur({m.x, m.y + 5.4f}, 1.6f), ringFigur({m.x, m.y - 6.6f}, 0.7f, 1.6f)};
}

std::vector<Figur> schneeflocke(Punkt m) {
    std::vector<Figur> teile;
    const float r = 6.6f;
    for (int arm = 0; arm < 6; ++arm) {
        const float w = kPi / 2.f + arm * kPi / 3.f;
        const Punkt spitze{m.x + r * std::cos(w), m.y + r * std::sin(w)};
        teile.push_back(strichFigur(m, spitze, 1.5f));
        // A small V on every arm, two thirds out.
        const Punkt ast{m.x + 0.58f * r * std::cos(w), m.y + 0.58f * r * std::sin(w)};
        for (float seite : {-1.f, 1.f}) {
            const float aw = w + seite * kPi / 4.f;
            teile.push_back(
                strichFigur(ast, {ast.x + 2.6f * std::cos(aw), ast.y + 2.6f * std::sin(aw)}, 1.2f));
        }
    }
    teile.push_back(kreisFigur(m, 1.6f));
    return teile;
}

std::vector<Figur> baum(Punkt m) {
    return {vieleckFigur({{m.x, m.y - 7.5f},
                          {m.x + 4.2f, m.y - 2.2f},
                          {m.x + 2.2f, m.y - 2.2f},
                          {m.x + 5.8f, m.y + 3.0f},
                          {m.x - 5.8f, m.y + 3.0f},
                          {m.x - 2.2f, m.y - 2.2f},
                          {m.x - 4.2f, m.y - 2.2f}}),
            rechteckFigur({m.x - 1.3f, m.y + 2.5f, m.x + 1.3f, m.y + 6.2f})};
}

std::vector<Figur> herz(Punkt m) {
    const float s = 12.5f;
    return {kreisFigur({m.x - 0.245f * s, m.y - 0.16f * s}, 0.262f * s),
            kreisFigur({m.x + 0.245f * s, m.y - 0.16f * s}, 0.262f * s),
            vieleckFigur({{m.x - 0.49f * s, m.y - 0.10f * s},
                          {m.x - 0.3f * s, m.y + 0.16f * s},
                          {m.x, m.y + 0.5f * s},
                          {m.x + 0.3f * s, m.y + 0.16f * s},
                          {m.x + 0.49f * s, m.y - 0.10f * s},
                          {m.x, m.y - 0.16f * s}})};
}

} // namespace

Farbe steinFarbe(int farbe) {
    return kArten[farbe].grund;
}

Farbe zeichenFarbe(int farbe) {
    return kArten[farbe].zeichen;
}

std::vector<Figur> zeichenTeile(int farbe, Punkt m) {
    switch (farbe) {
    case 0:
        return stern(m, 7.2f, 3.0f);
    case 1:
        return glocke(m);
    case 2:
        return schneeflocke(m);
    case 3:
        return baum(m);
    default:
        return herz(m);
    }
}

namespace {

Form zeichen(int farbe, Punkt m) {
    return vereinigt(zeichenTeile(farbe, m));
}

// Light from the top left: t runs 0 at the top-left corner to 1 at the bottom right.
float licht(Punkt p, float breite, float hoehe) {
    return std::clamp((p.x / breite) * 0.35f + (p.y / hoehe) * 0.65f, 0.f, 1.f);
}

} // namespace

Form sechseck(float x, float y, float rand) {
    const Form f = vieleck({{x + 14.f, y},
                            {x + 28.f, y + 8.f},
                            {x + 28.f, y + 24.f},
                            {x + 14.f, y + 32.f},
                            {x, y + 24.f},
                            {x, y + 8.f}});
    return rand == 0.f ? f : aufgeblasen(f, -rand);
}

bool istWand(int spalte, int reihe) {
    if (spalte == kSpalten - 1 && reihe % 2 == 0)
        return true;
    const int keile[][2] = {{6, 0},  {7, 0},  {8, 0},  {7, 1},  {8, 1},  {7, 2},
                            {6, 14}, {7, 14}, {8, 14}, {7, 13}, {8, 13}, {7, 12}};
    for (const auto& k : keile)
        if (k[0] == spalte && k[1] == reihe)
            return true;
    return false;
}

Leinwand stein(int farbe, unsigned faktor) {
    const Steinart& art = kArten[farbe];
    Leinwand bild = Leinwand::vergroessert(kSteinBreite, kSteinHoehe, faktor);
    const float b = static_cast<float>(kSteinBreite);
    const float h = static_cast<float>(kSteinHoehe);
    // The dark rim, then the raised face lit from the top left, then a soft gloss.
    bild.fuellen(sechseck(0.f, 0.f, 0.6f), heller(art.grund, 0.45f));
    bild.fuellen(sechseck(0.f, 0.f, 1.5f), [&](Punkt p) {
        return mischen(heller(art.grund, 1.35f), heller(art.grund, 0.62f), licht(p, b, h));
    });
    bild.fuellen(sechseck(0.f, 0.f, 3.4f), [&](Punkt p) {
        return mischen(heller(art.grund, 1.12f), heller(art.grund, 0.86f), licht(p, b, h));
    });
    bild.fuellen(ellipse({10.f, 8.5f}, 6.5f, 3.2f), rgb(255, 255, 255), 0.28f);
    // The symbol with a small shadow, so it reads on every colour.
    const Punkt m = kSteinMitte;
    bild.fuellen(zeichen(farbe, {m.x + 0.8f, m.y + 0.9f}), rgb(0, 0, 0), 0.35f);
    bild.fuellen(zeichen(farbe, m), art.zeichen);
    return bild;
}

Leinwand spielfeld(unsigned faktor) {
    const float b = static_cast<float>(kFeldBreite);
    const float h = static_cast<float>(kFeldHoehe);
    Leinwand bild = Leinwand::vergroessert(kFeldBreite, kFeldHoehe, faktor);
    const Rauschen frost(81u);
    // The panel: dark ice with a faint grain, a light 2-pixel frame.
    bild.fuellen(rechteck({0.f, 0.f, b, h}, 3.f), rgb(190, 210, 236));
    bild.fuellen(rechteck({kRahmen, kRahmen, b - kRahmen, h - kRahmen}, 2.f), [&](Punkt p) {
        const float n = frost.schichten(p.x / 18.f, p.y / 18.f, 3);
        return mischen(rgb(34, 46, 74), rgb(52, 68, 104), n);
    });
    for (int c = 0; c < kSpalten; ++c)
        for (int r = 0; r < kReihen; ++r) {
            const float x = kRahmen + 28.f * c + (r % 2 == 0 ? 14.f : 0.f);
            const float y = kRahmen + 24.f * r;
            if (istWand(c, r)) {
                // A raised block of ice, lit from the top left, with frost on it.
                bild.fuellen(sechseck(x, y, 0.5f), rgb(70, 86, 118));
                bild.fuellen(sechseck(x, y, 1.6f), [&](Punkt p) {
                    const float n = frost.schichten(p.x / 5.f, p.y / 5.f, 2);
                    const Farbe grund = mischen(rgb(200, 216, 238), rgb(112, 132, 168), (p.y - y) / 32.f);
                    return mischen(grund, rgb(232, 242, 255), n * 0.35f);
                });
                bild.fuellen(strich({x + 6.f, y + 12.f}, {x + 13.f, y + 6.f}, 1.4f), rgb(255, 255, 255),
                             0.55f);
            } else {
                // A well for one stone: dark, its lower edge catching a little light.
                bild.fuellen(sechseck(x, y, 0.5f), rgb(120, 146, 190), 0.55f);
                bild.fuellen(sechseck(x, y, 1.3f), [&](Punkt p) {
                    return mischen(rgb(6, 10, 22), rgb(22, 32, 56), (p.y - y) / 32.f);
                });
            }
        }
    return bild;
}

bool bilderErzeugen(const std::string& datenOrdner) {
    const std::string grafik = datenOrdner + "/Wabenfall/Grafik/";
    if (!ordnerAnlegen(grafik))
        return false;
    bool gut = nacht().speichern(grafik + "Hintergrund.png");
    gut = spielfeld().speichern(grafik + "Spielfeld.png") && gut;
    for (int farbe = 0; farbe < kFarben; ++farbe)
        gut = stein(farbe).speichern(grafik + "Hexagon" + std::to_string(farbe) + "_w.png") && gut;
    return gut;
}

} // namespace wabenfall
