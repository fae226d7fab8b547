#include "PrallduellBilder.hpp"

#include "Dateien.hpp"
#include "Rauschen.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace prallduell {

namespace {

constexpr float kW = static_cast<float>(kFeldBreite);
constexpr float kH = static_cast<float>(kFeldHoehe);
constexpr float kPi = 3.14159265f;

// The court: a deep blue hall floor, warmer towards the left player, cooler towards the
// right. Its lines stay faint so the white scores and the balls stand out on it.
const Farbe kBodenMitte = rgb(26, 46, 78);
const Farbe kBodenRand = rgb(10, 18, 34);
const Farbe kLinksTon = rgb(150, 36, 56);
const Farbe kRechtsTon = rgb(30, 104, 176);
const Farbe kLinie = rgb(220, 230, 245, 0.32f);
constexpr float kRand = 8.f; // the outer line's distance from the window edge
constexpr float kLinienBreite = 3.f;
constexpr float kKreisRadius = 70.f;
constexpr float kStrichLaenge = 18.f; // the dashed centre line
constexpr float kLueckenLaenge = 12.f;
constexpr float kTorzone = 40.f; // the strip before each back wall

float glatt(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

Farbe boden(Punkt p, const Rauschen& maserung) {
    // Lit from above the middle, darker into the corners.
    const float dx = (p.x - kW / 2.f) / (kW / 2.f);
    const float dy = (p.y - kH / 2.f) / (kH / 2.f);
    const float licht = 1.f - glatt(0.2f, 1.5f, std::sqrt(dx * dx * 0.8f + dy * dy));
    Farbe c = mischen(kBodenRand, kBodenMitte, licht);
    // Each half leans towards its player's colour near its back wall.
    const float seite = glatt(0.35f, 1.f, std::abs(dx));
    c = mischen(c, dx < 0.f ? kLinksTon : kRechtsTon, 0.34f * seite);
    // Floor boards running across, with a fine grain.
    const float brett = std::fmod(p.y, 50.f) < 1.2f ? 0.9f : 1.f;
    const float korn = 0.94f + 0.1f * maserung.schichten(p.x * 0.004f, p.y * 0.05f, 3);
    return heller(c, brett * korn);
}

Form mittellinie() {
    std::vector<Form> striche;
    // Whole dashes only, the last one ending as far from the bottom line as the first
    // begins from the top.
    const float ende = kH - kRand - 6.f;
    for (float y = kRand + 6.f; y + kStrichLaenge <= ende; y += kStrichLaenge + kLueckenLaenge)
        striche.push_back(rechteck(
            Bereich{kW / 2.f - kLinienBreite / 2.f, y, kW / 2.f + kLinienBreite / 2.f, y + kStrichLaenge},
            1.f));
    return vereinigung(striche);
}

// The tile under every power-up: a rounded square in its own colour, lit from the top left,
// with a dark rim so it reads on the floor.
void kachel(Leinwand& bild, const Farbe& farbe) {
    const float k = static_cast<float>(kKachel);
    const Form platte = rechteck(Bereich{1.f, 1.f, k - 1.f, k - 1.f}, 8.f);
    bild.fuellen(platte, rgb(8, 10, 16));
    const Form innen = rechteck(Bereich{2.5f, 2.5f, k - 2.5f, k - 2.5f}, 6.5f);
    bild.fuellen(innen, [&](Punkt p) {
        const float t = (p.x + p.y) / (2.f * k);
        return mischen(heller(farbe, 1.35f), heller(farbe, 0.6f), t);
    });
    // Gloss on the upper half.
    bild.fuellen(schnitt(innen, ellipse(Punkt{k * 0.4f, k * 0.05f}, k * 0.7f, k * 0.42f)), rgb(255, 255, 255),
                 0.16f);
}

// A sign on the tile with a soft shadow below it.
void zeichen(Leinwand& bild, const Form& form, const Farbe& farbe, const Farbe& kante) {
    bild.fuellen(bewegt(form, 1.f, 0.f, Punkt{1.2f, 1.6f}), rgb(0, 0, 0), 0.45f);
    bild.fuellen(aufgeblasen(form, 0.8f), kante);
    bild.fuellen(form, farbe);
}

Form bogen(Punkt mitte, float innen, float aussen, float vonGrad, float bisGrad) {
    // A part of a ring between two angles (degrees, clockwise from the right).
    const float a = vonGrad * kPi / 180.f;
    const float b = bisGrad * kPi / 180.f;
    std::vector<Punkt> keil{mitte};
    const int schritte = 24;
    for (int i = 0; i <= schritte; ++i) {
        const float w = a + (b - a) * static_cast<float>(i) / schritte;
        keil.push_back(Punkt{mitte.x + std::cos(w) * aussen * 1.5f, mitte.y + std::sin(w) * aussen * 1.5f});
    }
    return schnitt(ring(mitte, innen, aussen), vieleck(keil));
}

void klemme(Leinwand& bild) {
    // A padlock: the shackle over the body, a keyhole in it.
    kachel(bild, rgb(190, 52, 46));
    const Form buegel = bogen(Punkt{20.f, 17.f}, 5.f, 8.5f, 180.f, 360.f);
    const Form beine =
        vereinigung(rechteck(Bereich{11.5f, 16.f, 15.f, 21.f}), rechteck(Bereich{25.f, 16.f, 28.5f, 21.f}));
    zeichen(bild, vereinigung(buegel, beine), rgb(214, 220, 228), rgb(40, 42, 50));
    const Form koerper = rechteck(Bereich{9.f, 19.f, 31.f, 33.f}, 3.f);
    bild.fuellen(bewegt(koerper, 1.f, 0.f, Punkt{1.2f, 1.6f}), rgb(0, 0, 0), 0.45f);
    bild.fuellen(aufgeblasen(koerper, 0.8f), rgb(60, 40, 10));
    bild.fuellen(koerper,
                 [](Punkt p) { return mischen(rgb(255, 214, 90), rgb(186, 130, 30), (p.y - 19.f) / 14.f); });
    const Form loch = vereinigung(kreis(Punkt{20.f, 24.5f}, 2.4f),
                                  vieleck({{18.8f, 25.f}, {21.2f, 25.f}, {22.f, 30.f}, {18.f, 30.f}}));
    bild.fuellen(loch, rgb(40, 26, 8));
}

void umkehr(Leinwand& bild) {
    // A round arrow turning back on itself.
    kachel(bild, rgb(132, 70, 190));
    const Punkt mitte{20.f, 20.5f};
    const Form ringteil = bogen(mitte, 7.f, 11.5f, -40.f, 230.f);
    // The head at the ring's open end (at -40 degrees), pointing along the turn backwards.
    const float w = -40.f * kPi / 180.f;
    const Punkt ende{mitte.x + std::cos(w) * 9.25f, mitte.y + std::sin(w) * 9.25f};
    const Punkt quer{std::cos(w), std::sin(w)};
    const Punkt entlang{std::sin(w), -std::cos(w)}; // against the turn
    const Form spitze = vieleck({{ende.x + quer.x * 8.f, ende.y + quer.y * 8.f},
                                 {ende.x + entlang.x * 8.f, ende.y + entlang.y * 8.f},
                                 {ende.x - quer.x * 8.f, ende.y - quer.y * 8.f}});
    zeichen(bild, vereinigung(ringteil, spitze), rgb(250, 246, 255), rgb(52, 20, 80));
}

void schnecke(Leinwand& bild) {
    // A snail creeping to the right: a long body, two feelers, a striped round shell.
    kachel(bild, rgb(64, 150, 72));
    const Form koerper =
        vereinigung({rechteck(Bereich{6.f, 26.f, 32.f, 31.f}, 2.5f), kreis(Punkt{31.f, 25.5f}, 4.f),
                     strich(Punkt{31.f, 23.f}, Punkt{29.5f, 14.f}, 1.6f),
                     strich(Punkt{33.f, 23.f}, Punkt{35.f, 15.f}, 1.6f), kreis(Punkt{29.5f, 14.f}, 1.7f),
                     kreis(Punkt{35.f, 15.f}, 1.7f)});
    zeichen(bild, koerper, rgb(236, 214, 160), rgb(70, 50, 20));
    const Punkt haus{17.f, 19.f};
    const Form schale = kreis(haus, 9.5f);
    bild.fuellen(bewegt(schale, 1.f, 0.f, Punkt{1.2f, 1.6f}), rgb(0, 0, 0), 0.45f);
    bild.fuellen(aufgeblasen(schale, 0.8f), rgb(60, 30, 10));
    bild.fuellen(schale, [&](Punkt p) {
        const float t = std::clamp((p.x - haus.x + p.y - haus.y) / 20.f + 0.5f, 0.f, 1.f);
        return mischen(rgb(214, 140, 64), rgb(120, 62, 24), t);
    });
    // The spiral: rings that shrink towards a point off the middle.
    bild.fuellen(bogen(Punkt{17.5f, 19.5f}, 5.6f, 6.8f, 0.f, 300.f), rgb(84, 40, 14));
    bild.fuellen(bogen(Punkt{18.f, 20.f}, 2.4f, 3.5f, 60.f, 360.f), rgb(84, 40, 14));
    bild.fuellen(kreis(Punkt{29.f, 25.f}, 0.9f), rgb(30, 20, 10));
}

void blitz(Leinwand& bild) {
    kachel(bild, rgb(214, 120, 20));
    const Form zacke = vieleck(
        {{23.f, 4.f}, {10.f, 22.f}, {18.5f, 22.f}, {14.f, 36.f}, {30.f, 16.f}, {21.f, 16.f}, {26.f, 4.f}});
    bild.fuellen(bewegt(zacke, 1.f, 0.f, Punkt{1.2f, 1.6f}), rgb(0, 0, 0), 0.45f);
    bild.fuellen(aufgeblasen(zacke, 0.9f), rgb(90, 40, 0));
    bild.fuellen(zacke,
                 [](Punkt p) { return mischen(rgb(255, 252, 200), rgb(255, 200, 30), (p.y - 4.f) / 32.f); });
}

} // namespace

Leinwand hintergrund() {
    Leinwand bild(kFeldBreite, kFeldHoehe);
    const Rauschen maserung(907);
    bild.ueberall([&](Punkt p) { return boden(p, maserung); });

    // A darker strip before each back wall, where the ball costs points.
    bild.fuellen(rechteck(Bereich{kRand, kRand, kRand + kTorzone, kH - kRand}), rgb(0, 0, 0), 0.16f);
    bild.fuellen(rechteck(Bereich{kW - kRand - kTorzone, kRand, kW - kRand, kH - kRand}), rgb(0, 0, 0),
                 0.16f);

    const Form aussen = umriss(rechteck(Bereich{kRand, kRand, kW - kRand, kH - kRand}, 6.f), kLinienBreite);
    const Form torlinien = vereinigung(
        strich(Punkt{kRand + kTorzone, kRand}, Punkt{kRand + kTorzone, kH - kRand}, 2.f),
        strich(Punkt{kW - kRand - kTorzone, kRand}, Punkt{kW - kRand - kTorzone, kH - kRand}, 2.f));
    const Form kreislinie = ring(Punkt{kW / 2.f, kH / 2.f}, kKreisRadius - kLinienBreite / 2.f,
                                 kKreisRadius + kLinienBreite / 2.f);
    const Form punkt = kreis(Punkt{kW / 2.f, kH / 2.f}, 5.f);
    for (const Form& linie : {aussen, torlinien, kreislinie, mittellinie(), punkt})
        bild.fuellen(linie, kLinie);
    return bild;
}

Leinwand schlaeger(unsigned faktor) {
    // The right paddle; its face, towards the field, is the left side. A light alloy body with
    // a rounded face, a dark grip band in the middle and a bright edge where the ball strikes.
    const float w = static_cast<float>(kSchlaegerBreite);
    const float h = static_cast<float>(kSchlaegerHoehe);
    Leinwand bild = Leinwand::vergroessert(kSchlaegerBreite, kSchlaegerHoehe, faktor);
    const Form koerper = rechteck(Bereich{0.5f, 0.5f, w - 0.5f, h - 0.5f}, 6.f);
    bild.fuellen(koerper, rgb(20, 24, 32));
    const Form innen = rechteck(Bereich{1.5f, 1.5f, w - 1.5f, h - 1.5f}, 5.f);
    bild.fuellen(innen, [&](Punkt p) {
        // Round across its width: bright at the face, dark at the back.
        const float u = (p.x - 1.5f) / (w - 3.f);
        const float rund = std::sin((0.15f + 0.85f * (1.f - u)) * kPi * 0.55f);
        return mischen(rgb(70, 90, 120), rgb(200, 225, 250), rund);
    });
    // Grip band with ridges.
    bild.fuellen(rechteck(Bereich{1.5f, h / 2.f - 16.f, w - 1.5f, h / 2.f + 16.f}), rgb(24, 30, 42), 0.85f);
    for (float y = h / 2.f - 13.f; y < h / 2.f + 14.f; y += 5.f)
        bild.fuellen(rechteck(Bereich{2.f, y, w - 2.f, y + 1.5f}), rgb(90, 110, 140), 0.7f);
    // The striking edge and the highlight on top of the curve.
    bild.fuellen(rechteck(Bereich{1.5f, 4.f, 3.5f, h - 4.f}, 1.f), rgb(255, 255, 255), 0.55f);
    bild.fuellen(ellipse(Punkt{6.f, 10.f}, 2.f, 5.f), rgb(255, 255, 255), 0.4f);
    return bild;
}

Leinwand ball(unsigned faktor) {
    // A small bright ball with a curved seam, so it visibly turns when it wobbles. The picture
    // keeps a clear rim around it.
    const float g = static_cast<float>(kBallGroesse);
    const Punkt mitte{g / 2.f, g / 2.f};
    constexpr float r = 8.f;
    Leinwand bild = Leinwand::vergroessert(kBallGroesse, kBallGroesse, faktor);
    const Form kugel = kreis(mitte, r);
    bild.fuellen(kreis(mitte, r + 0.8f), rgb(40, 24, 8), 0.8f);
    bild.fuellen(kugel, [&](Punkt p) {
        const float dx = p.x - (mitte.x - 3.f);
        const float dy = p.y - (mitte.y - 3.f);
        const float t = std::clamp(std::sqrt(dx * dx + dy * dy) / (r * 1.7f), 0.f, 1.f);
        return mischen(rgb(255, 236, 150), rgb(214, 110, 20), t);
    });
    // The seam: two arcs bowing towards each other.
    const Form naht = vereinigung(schnitt(kugel, ring(Punkt{mitte.x - 11.f, mitte.y}, 7.4f, 8.8f)),
                                  schnitt(kugel, ring(Punkt{mitte.x + 11.f, mitte.y}, 7.4f, 8.8f)));
    bild.fuellen(naht, rgb(255, 255, 255), 0.9f);
    bild.fuellen(ellipse(Punkt{mitte.x - 3.f, mitte.y - 3.5f}, 2.2f, 1.6f), rgb(255, 255, 255), 0.7f);
    return bild;
}

Leinwand powerup(int art) {
    Leinwand bild(kKachel, kKachel);
    switch (art) {
    case 0:
        klemme(bild);
        break;
    case 1:
        umkehr(bild);
        break;
    case 2:
        schnecke(bild);
        break;
    default:
        blitz(bild);
        break;
    }
    return bild;
}

bool bilderErzeugen(const std::string& datenOrdner) {
    const std::string ordner = datenOrdner + "/Prallduell/Grafik";
    if (!ordnerAnlegen(ordner) || !hintergrund().speichern(ordner + "/Hintergrund.png") ||
        !schlaeger().speichern(ordner + "/Schläger.png") || !ball().speichern(ordner + "/Ball.png"))
        return false;
    for (int art = 0; art < 4; ++art)
        if (!powerup(art).speichern(ordner + "/PU" + std::to_string(art + 1) + ".png"))
            return false;
    return true;
}

} // namespace prallduell
