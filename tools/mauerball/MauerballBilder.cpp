// The brick game's pictures: a dark masonry wall with the grid's sockets sunk into it, the
// three bricks (a riveted steel plate that will not break, a gold bar with a star worth a
// point, a red block with a minus sign that costs one), the silver ball and the paddle.

#include "MauerballDaten.hpp"

#include "Dateien.hpp"
#include "Rauschen.hpp"

#include <algorithm>
#include <cmath>

namespace mauerball {

namespace {

constexpr float kW = static_cast<float>(kFensterBreite);
constexpr float kH = static_cast<float>(kFensterHoehe);
constexpr float kSW = static_cast<float>(kSteinBreite);
constexpr float kSH = static_cast<float>(kSteinHoehe);

// The grid as the game lays it out: the top-left brick's corner and the pitch.
constexpr float kGitterLinks = 167.f;
constexpr float kGitterOben = 129.f;
constexpr float kRasterX = 46.f;
constexpr float kRasterY = 34.f;
constexpr int kZellen = 15;

// The wall's blocks, larger than the bricks so the two never look alike.
constexpr float kBlockBreite = 128.f;
constexpr float kBlockHoehe = 64.f;

float glatt(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// A vertical blend from oben at the top edge to unten at the bottom edge of a box.
Leinwand::Farbverlauf senkrecht(Farbe oben, Farbe unten, float y0, float y1) {
    return [=](Punkt p) {
        return mischen(oben, unten, std::clamp((p.y - y0) / (y1 - y0), 0.f, 1.f));
    };
}

Farbe mauer(Punkt p, const Rauschen& stein, const Rauschen& korn) {
    const int reihe = static_cast<int>(std::floor(p.y / kBlockHoehe));
    const float versatz = (reihe % 2) * kBlockBreite * 0.5f;
    const float u = p.x + versatz;
    const int spalte = static_cast<int>(std::floor(u / kBlockBreite));
    const float bx = u - spalte * kBlockBreite;
    const float by = p.y - reihe * kBlockHoehe;
    // Each block a shade of its own, with a grain over it.
    const float eigen = stein.zufall(spalte, reihe);
    const float flecken = stein.schichten(p.x * 0.03f, p.y * 0.03f, 3);
    const float koernung = korn.schichten(p.x * 0.5f, p.y * 0.5f, 2);
    const float hell = 0.8f + 0.14f * eigen + 0.16f * (flecken - 0.5f) + 0.1f * (koernung - 0.5f);
    // Light falls from the top: the top and left of a block catch it, the mortar is dark.
    const float fuge = std::min({bx, kBlockBreite - bx, by, kBlockHoehe - by});
    const float kante = glatt(0.f, 4.f, fuge);
    const float licht =
        1.f + 0.12f * (1.f - glatt(0.f, 6.f, by)) - 0.1f * (1.f - glatt(0.f, 6.f, kBlockHoehe - by));
    // Darker towards the window's edges, brightest around the grid.
    const float dx = (p.x - kW * 0.5f) / (kW * 0.62f);
    const float dy = (p.y - kH * 0.5f) / (kH * 0.62f);
    const float mitte = 1.f - 0.45f * std::clamp(dx * dx + dy * dy, 0.f, 1.f);
    const Farbe grund = rgb(40, 46, 62);
    return heller(grund, hell * (0.35f + 0.65f * kante) * licht * mitte);
}

} // namespace

Leinwand hintergrund() {
    Leinwand bild(kFensterBreite, kFensterHoehe, rgb(0, 0, 0));
    const Rauschen stein(71u);
    const Rauschen korn(72u);
    bild.ueberall([&](Punkt p) { return mauer(p, stein, korn); });

    // The grid's panel, sunk into the wall: a dark field with a lit lower and a shaded
    // upper rim.
    const Bereich feld{kGitterLinks - 10.f, kGitterOben - 10.f, kGitterLinks + kRasterX * kZellen + 6.f,
                       kGitterOben + kRasterY * kZellen + 6.f};
    const Form tafel = rechteck(feld, 8.f);
    bild.fuellen(aufgeblasen(tafel, 3.f), rgb(90, 100, 125), 0.5f);
    bild.fuellen(tafel, [&](Punkt p) {
        const float n = korn.schichten(p.x * 0.2f, p.y * 0.2f, 3) - 0.5f;
        return heller(rgb(14, 17, 27), 1.f + 0.25f * n);
    });
    bild.fuellen(tafel, [&](Punkt p) {
        const float innen = -tafel.abstand(p);
        const float oben = 1.f - glatt(0.f, 14.f, p.y - feld.oben);
        return Farbe{0.f, 0.f, 0.f, 0.6f * std::max(1.f - glatt(0.f, 8.f, innen), oben)};
    });
    // Each cell a faint socket, so the empty places of the wall still read as a grid.
    for (int c = 0; c < kZellen; ++c)
        for (int r = 0; r < kZellen; ++r) {
            const float x = kGitterLinks + kRasterX * c;
            const float y = kGitterOben + kRasterY * r;
            const Form sockel = rechteck(Bereich{x, y, x + kSW, y + kSH}, 3.f);
            bild.fuellen(sockel, rgb(26, 31, 46), 0.8f);
            bild.fuellen(umriss(sockel, 1.f), rgb(5, 6, 10), 0.6f);
            bild.fuellen(strich({x + 3.f, y + kSH + 0.5f}, {x + kSW - 3.f, y + kSH + 0.5f}, 1.f),
                         rgb(60, 70, 96), 0.5f);
        }
    // The paddles' tracks along the four edges: a faint groove.
    const Farbe rille = rgb(0, 0, 0);
    bild.fuellen(rechteck(Bereich{0.f, 0.f, kW, 16.f}), rille, 0.25f);
    bild.fuellen(rechteck(Bereich{0.f, kH - 16.f, kW, kH}), rille, 0.25f);
    bild.fuellen(rechteck(Bereich{0.f, 0.f, 16.f, kH}), rille, 0.25f);
    bild.fuellen(rechteck(Bereich{kW - 16.f, 0.f, kW, kH}), rille, 0.25f);
    return bild;
}

namespace {

// The riveted steel plate: it does not give.
Leinwand steinF(unsigned faktor) {
    Leinwand bild = Leinwand::vergroessert(kSteinBreite, kSteinHoehe, faktor);
    const Bereich r{0.5f, 0.5f, kSW - 0.5f, kSH - 0.5f};
    const Form platte = rechteck(r, 2.f);
    const Rauschen schliff(81u);
    bild.fuellen(platte, [&](Punkt p) {
        const float t = std::clamp(p.y / kSH, 0.f, 1.f);
        const Farbe c = mischen(rgb(178, 186, 198), rgb(88, 96, 110), t);
        // Brushed metal: fine streaks along the plate.
        return heller(c, 1.f + 0.12f * (schliff.schichten(p.x * 0.08f, p.y * 1.6f, 2) - 0.5f));
    });
    // Bevel: bright top-left edge, dark bottom-right edge.
    bild.fuellen(umriss(aufgeblasen(platte, -1.5f), 2.f), [](Punkt p) {
        const float t = (p.x / kSW + p.y / kSH) * 0.5f;
        return t < 0.5f ? Farbe{1.f, 1.f, 1.f, 0.55f * (1.f - t * 2.f)}
                        : Farbe{0.f, 0.f, 0.f, 0.5f * (t * 2.f - 1.f)};
    });
    bild.fuellen(umriss(platte, 1.f), rgb(30, 34, 42), 0.9f);
    // Cross bracing between the rivets, sunk into the plate.
    const Form kreuz = vereinigung(strich({8.f, 7.f}, {kSW - 8.f, kSH - 7.f}, 3.f),
                                   strich({8.f, kSH - 7.f}, {kSW - 8.f, 7.f}, 3.f));
    bild.fuellen(bewegt(kreuz, 1.f, 0.f, {0.f, 1.f}), rgb(230, 236, 245), 0.45f);
    bild.fuellen(kreuz, rgb(60, 66, 78), 0.9f);
    // Four rivets with a spot of light.
    for (Punkt m :
         {Punkt{5.f, 5.f}, Punkt{kSW - 5.f, 5.f}, Punkt{5.f, kSH - 5.f}, Punkt{kSW - 5.f, kSH - 5.f}}) {
        bild.fuellen(kreis({m.x + 0.6f, m.y + 0.8f}, 2.6f), rgb(20, 22, 28), 0.7f);
        bild.fuellen(kreis(m, 2.4f), [m](Punkt p) {
            const float d = std::hypot(p.x - (m.x - 0.8f), p.y - (m.y - 0.8f)) / 2.6f;
            return mischen(rgb(250, 252, 255), rgb(96, 104, 118), std::clamp(d, 0.f, 1.f));
        });
    }
    return bild;
}

// A five-pointed star around a centre.
Form stern(Punkt m, float aussen, float innen) {
    std::vector<Punkt> ecken;
    for (int i = 0; i < 10; ++i) {
        const float w = -1.5707963f + i * 0.62831853f;
        const float r = i % 2 ? innen : aussen;
        ecken.push_back({m.x + r * std::cos(w), m.y + r * std::sin(w)});
    }
    return vieleck(ecken);
}

// The gold bar with a star: a prize.
Leinwand steinP(unsigned faktor) {
    Leinwand bild = Leinwand::vergroessert(kSteinBreite, kSteinHoehe, faktor);
    const Form barren = rechteck(Bereich{0.5f, 0.5f, kSW - 0.5f, kSH - 0.5f}, 7.f);
    bild.fuellen(barren, senkrecht(rgb(255, 226, 120), rgb(190, 118, 16), 0.f, kSH));
    // A glossy band over the upper half.
    bild.fuellen(ellipse({kSW * 0.5f, kSH * 0.22f}, kSW * 0.42f, kSH * 0.2f),
                 senkrecht(Farbe{1.f, 1.f, 0.95f, 0.55f}, Farbe{1.f, 1.f, 0.9f, 0.05f}, 0.f, kSH * 0.42f));
    bild.fuellen(umriss(aufgeblasen(barren, -1.5f), 1.5f), [](Punkt p) {
        return p.y < kSH * 0.5f ? Farbe{1.f, 0.97f, 0.8f, 0.6f} : Farbe{0.45f, 0.24f, 0.f, 0.5f};
    });
    bild.fuellen(umriss(barren, 1.f), rgb(110, 62, 6), 0.95f);
    // The star, with a dark rim and a shadow, so it shows without colour.
    const Punkt m{kSW * 0.5f, kSH * 0.54f};
    bild.fuellen(stern({m.x + 0.8f, m.y + 1.f}, 11.f, 4.6f), rgb(90, 46, 0), 0.6f);
    bild.fuellen(aufgeblasen(stern(m, 10.5f, 4.4f), 1.f), rgb(120, 64, 4));
    bild.fuellen(stern(m, 10.5f, 4.4f),
                 senkrecht(rgb(255, 255, 240), rgb(255, 236, 160), m.y - 10.f, m.y + 9.f));
    return bild;
}

// The red block with a minus sign and cut corners: a penalty.
Leinwand steinN(unsigned faktor) {
    Leinwand bild = Leinwand::vergroessert(kSteinBreite, kSteinHoehe, faktor);
    const float k = 7.f; // the cut corners
    const float l = 0.5f, o = 0.5f, r = kSW - 0.5f, u = kSH - 0.5f;
    const Form block = vieleck(
        {{l + k, o}, {r - k, o}, {r, o + k}, {r, u - k}, {r - k, u}, {l + k, u}, {l, u - k}, {l, o + k}});
    bild.fuellen(block, senkrecht(rgb(236, 84, 70), rgb(122, 18, 24), 0.f, kSH));
    // Warning stripes at both ends.
    bild.fuellen(schnitt(block, rechteck(Bereich{0.f, 0.f, 9.f, kSH})), [](Punkt p) {
        const float s = std::fmod(p.x + p.y + 40.f, 6.f);
        return Farbe{0.1f, 0.f, 0.f, s < 3.f ? 0.45f : 0.f};
    });
    bild.fuellen(schnitt(block, rechteck(Bereich{kSW - 9.f, 0.f, kSW, kSH})), [](Punkt p) {
        const float s = std::fmod(p.x + p.y + 40.f, 6.f);
        return Farbe{0.1f, 0.f, 0.f, s < 3.f ? 0.45f : 0.f};
    });
    bild.fuellen(umriss(aufgeblasen(block, -1.5f), 1.5f), [](Punkt p) {
        return p.y < kSH * 0.5f ? Farbe{1.f, 0.8f, 0.75f, 0.5f} : Farbe{0.2f, 0.f, 0.f, 0.5f};
    });
    bild.fuellen(umriss(block, 1.f), rgb(70, 6, 10), 0.95f);
    // The minus sign on a dark plaque.
    const Bereich plakette{11.f, 9.f, kSW - 11.f, kSH - 9.f};
    bild.fuellen(rechteck(plakette, 4.f), rgb(70, 8, 12), 0.75f);
    const Form minus = rechteck(Bereich{14.5f, kSH * 0.5f - 2.5f, kSW - 14.5f, kSH * 0.5f + 2.5f}, 2.f);
    bild.fuellen(bewegt(minus, 1.f, 0.f, {0.6f, 0.8f}), rgb(30, 0, 0), 0.6f);
    bild.fuellen(minus,
                 senkrecht(rgb(255, 255, 255), rgb(255, 214, 204), kSH * 0.5f - 2.5f, kSH * 0.5f + 2.5f));
    return bild;
}

} // namespace

Leinwand stein(char art, unsigned faktor) {
    switch (art) {
    case 'F':
        return steinF(faktor);
    case 'P':
        return steinP(faktor);
    default:
        return steinN(faktor);
    }
}

Leinwand ball(unsigned faktor) {
    Leinwand bild = Leinwand::vergroessert(kBallGroesse, kBallGroesse, faktor);
    const float m = kBallGroesse * 0.5f;
    const float radius = m - 1.f;
    const Punkt licht{m - 2.8f, m - 3.f};
    bild.fuellen(kreis({m, m}, radius), [&](Punkt p) {
        const float d = std::hypot(p.x - licht.x, p.y - licht.y) / (radius * 1.7f);
        const float t = std::clamp(d, 0.f, 1.f);
        Farbe c = mischen(rgb(255, 255, 255), rgb(196, 206, 224), glatt(0.f, 0.35f, t));
        c = mischen(c, rgb(70, 80, 104), glatt(0.35f, 1.f, t));
        return c;
    });
    // The rim lit from below by the reflection of the field.
    bild.fuellen(umriss(kreis({m, m}, radius - 0.8f), 1.2f), [&](Punkt p) {
        return Farbe{0.7f, 0.85f, 1.f, 0.35f * glatt(m, m + radius, p.y)};
    });
    bild.fuellen(kreis(licht, 1.8f), Farbe{1.f, 1.f, 1.f, 0.9f});
    return bild;
}

Leinwand schlaeger(unsigned faktor) {
    Leinwand bild = Leinwand::vergroessert(kSchlaegerDicke, kSchlaegerLaenge, faktor);
    const float d = static_cast<float>(kSchlaegerDicke);
    const float l = static_cast<float>(kSchlaegerLaenge);
    const Form koerper = rechteck(Bereich{0.5f, 0.5f, d - 0.5f, l - 0.5f}, d * 0.5f - 0.5f);
    // A rod, round across its thickness: bright along the middle, dark at both sides.
    bild.fuellen(koerper, [&](Punkt p) {
        const float q = std::abs(p.x - d * 0.42f) / (d * 0.5f);
        const Farbe c = mischen(rgb(190, 250, 255), rgb(20, 120, 170), glatt(0.f, 1.f, q));
        return c;
    });
    // Orange caps at both ends, where the ball glances off.
    for (float y : {0.f, l - 14.f}) {
        const Form kappe = schnitt(koerper, rechteck(Bereich{0.f, y, d, y + 14.f}));
        bild.fuellen(kappe, [&](Punkt p) {
            const float q = std::abs(p.x - d * 0.42f) / (d * 0.5f);
            return mischen(rgb(255, 220, 150), rgb(200, 90, 20), glatt(0.f, 1.f, q));
        });
        bild.fuellen(strich({2.f, y < 1.f ? 14.f : y}, {d - 2.f, y < 1.f ? 14.f : y}, 1.2f), rgb(40, 20, 10),
                     0.6f);
    }
    // Grip grooves around the middle.
    for (int i = -3; i <= 3; ++i) {
        const float y = l * 0.5f + 5.f * i;
        bild.fuellen(strich({2.5f, y}, {d - 2.5f, y}, 1.f), rgb(8, 50, 80), 0.7f);
        bild.fuellen(strich({2.5f, y + 1.f}, {d - 2.5f, y + 1.f}, 0.8f), rgb(220, 255, 255), 0.4f);
    }
    bild.fuellen(umriss(koerper, 1.f), rgb(6, 40, 64), 0.9f);
    return bild;
}

bool bilderErzeugen(const std::string& datenOrdner) {
    const std::string ordner = datenOrdner + "/Mauerball/Grafik";
    if (!ordnerAnlegen(ordner))
        return false;
    bool gut = hintergrund().speichern(ordner + "/Hintergrund.png");
    gut = stein('F').speichern(ordner + "/Stein_F.png") && gut;
    gut = stein('P').speichern(ordner + "/Stein_P.png") && gut;
    gut = stein('N').speichern(ordner + "/Stein_N.png") && gut;
    gut = ball().speichern(ordner + "/Ball.png") && gut;
    gut = schlaeger().speichern(ordner + "/Schlaeger.png") && gut;
    return gut;
}

} // namespace mauerball
