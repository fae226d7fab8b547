#include "Symbole.hpp"

#include "Dateien.hpp"
#include "KartenwirtBilder.hpp"
#include "MauerballDaten.hpp"
#include "PrallduellBilder.hpp"
#include "WabenfallBilder.hpp"
#include "Zeichnung.hpp"

#include <cmath>
#include <functional>
#include <vector>

namespace symbole {

namespace {

constexpr float kPi = 3.14159265f;
// Every icon is laid out on a square of this many units; painting scales it to the size asked.
constexpr float kEinheiten = 256.f;

const Farbe kSchwarz{0.f, 0.f, 0.f, 1.f};
const Farbe kWeiss{1.f, 1.f, 1.f, 1.f};

// A gradient along a line with several stops.
Anstrich verlauf(Punkt a, Punkt b, std::vector<std::pair<float, Farbe>> stufen) {
    Anstrich s = linear(a, Farbe{}, b, Farbe{});
    s.stufen = std::move(stufen);
    return s;
}

Figur rechteckAus(float links, float oben, float rechts, float unten, float eckradius = 0.f) {
    return rechteckFigur(Bereich{links, oben, rechts, unten}, eckradius);
}

// The ground a piece of art lies on: a soft shadow under it, and after it a dark rim and a lit
// edge along the top.
void grundSchatten(Zeichnung& z, const Figur& grund) {
    z.schatten(grund, Punkt{0.f, 6.f}, 12.f, 0.5f);
}

void grundKante(Zeichnung& z, const Figur& grund, const Farbe& licht) {
    z.umreissen(grund, 5.f, flach(licht), 0.35f);
    z.umreissen(grund, 2.f, flach(kSchwarz), 0.6f);
}

// A ball in flight: a fading trail of lighter discs back towards where it came from, a soft
// shadow, then the game's own ball, `breite` units across, centred on `mitte`.
struct Spur {
    Punkt herkunft;
    int anzahl;       // discs between the ball and where it came from
    float radius;     // of the disc nearest the ball, before shrinking
    float schrumpfen; // each disc further back is this share of radius smaller
    float deckung;    // the nearest disc's cover; each further back one step less
    Farbe farbe;
};

void fliegenderBall(Zeichnung& z, const Spur& spur, Punkt mitte, float schattenRadius, const Leinwand& bild,
                    unsigned faktor, float breite, const std::function<void(Zeichnung&)>& vektor) {
    for (int i = spur.anzahl; i >= 1; --i) {
        const float t = i / static_cast<float>(spur.anzahl + 1);
        z.fuellen(
            kreisFigur({mitte.x + (spur.herkunft.x - mitte.x) * t, mitte.y + (spur.herkunft.y - mitte.y) * t},
                       spur.radius * (1.f - spur.schrumpfen * i)),
            flach(spur.farbe), spur.deckung * (spur.anzahl + 1 - i));
    }
    z.schatten(kreisFigur(mitte, schattenRadius), Punkt{2.f, 4.f}, 6.f, 0.5f);
    z.stueck(bild, faktor, Punkt{mitte.x - breite / 2.f, mitte.y - breite / 2.f}, breite, vektor);
}

// ---- Kartenwirt: a fan of three aces from the game's own card sheet.

constexpr float kKarteB = static_cast<float>(kartenwirt::kKarteBreite);
constexpr float kKarteH = static_cast<float>(kartenwirt::kKarteHoehe);

Farbe kartenTinte(int farbe) {
    return farbe >= 2 ? rgb(204, 22, 34) : rgb(24, 24, 30);
}

// A suit sign groesse tall around p, made of the card sheet's own figures.
void farbzeichen(Zeichnung& z, int farbe, Punkt p, float groesse) {
    z.lage(p, 0.f, groesse, [&] {
        for (const Figur& teil : kartenwirt::farbzeichenTeile(farbe))
            z.fuellen(teil, flach(kartenTinte(farbe)));
    });
}

// The ace as the card sheet draws it, in its pixels.
void assVektor(Zeichnung& z, int farbe) {
    const Farbe tinte = kartenTinte(farbe);
    const Punkt mitte{kKarteB / 2.f, kKarteH / 2.f};
    z.fuellen(rechteckAus(0.f, 0.f, kKarteB, kKarteH, 9.f), flach(rgb(251, 249, 242)));
    z.fuellen(ringFigur(mitte, 43.f, 44.2f), flach(tinte), 0.7f);
    z.fuellen(ringFigur(mitte, 39.5f, 40.2f), flach(tinte), 0.5f);
    for (int i = 0; i < 24; ++i) {
        const float w = i * kPi / 12.f;
        z.fuellen(kreisFigur(Punkt{mitte.x + 47.5f * std::sin(w), mitte.y - 47.5f * std::cos(w)}, 1.3f),
                  flach(tinte), 0.7f);
    }
    farbzeichen(z, farbe, mitte, 66.f);
    // The corner index, and the same turned round in the opposite corner: the rank in the
    // card's own letters, as outlines, the small suit under it.
    static const Schrift::Umrisse rang = kartenwirt::indexSchrift().umrisse("A", kartenwirt::kIndexGroesse);
    const Punkt ecke{std::round(kartenwirt::kIndexMitteX - rang.breite / 2.f), kartenwirt::kIndexOben};
    const Punkt zeichen{kartenwirt::kIndexMitteX, kartenwirt::kIndexOben + rang.hoehe +
                                                      kartenwirt::kIndexAbstand +
                                                      kartenwirt::kIndexFarbeGroesse / 2.f};
    for (const float grad : {0.f, 180.f})
        z.lage(grad == 0.f ? Punkt{} : Punkt{kKarteB, kKarteH}, grad, 1.f, [&] {
            z.lage(ecke, 0.f, 1.f, [&] { z.fuellen(umrissFigur(rang.linien), flach(tinte)); });
            farbzeichen(z, farbe, zeichen, kartenwirt::kIndexFarbeGroesse);
        });
    z.umreissen(rechteckAus(0.7f, 0.7f, kKarteB - 0.7f, kKarteH - 0.7f, 8.3f), 1.3f,
                flach(rgb(140, 134, 122)), 0.9f);
}

void kartenwirtMalen(Zeichnung& z) {
    static const Leinwand asse[4] = {kartenwirt::karte(1, 0), kartenwirt::karte(1, 1),
                                     kartenwirt::karte(1, 2), kartenwirt::karte(1, 3)};
    // Held in a hand: turned about a point below the cards, the ace of spades in front.
    const Punkt griff{128.f, 238.f};
    const float breite = 96.f;
    const float hoehe = breite * kKarteH / kKarteB;
    const Punkt ecke{-breite / 2.f, -112.f - hoehe / 2.f};
    const struct {
        int farbe;
        float grad;
    } faecher[] = {{0, -22.f}, {2, 0.f}, {1, 22.f}};
    for (const auto& karte : faecher)
        z.lage(griff, karte.grad, 1.f, [&] {
            const Figur umriss =
                rechteckAus(ecke.x, ecke.y, ecke.x + breite, ecke.y + hoehe, 9.f * breite / kKarteB);
            z.schatten(umriss, Punkt{2.f, 5.f}, 10.f, 0.5f);
            z.stueck(asse[karte.farbe], 1, ecke, breite, [&](Zeichnung& v) { assVektor(v, karte.farbe); });
        });
}

// ---- Mauerball: the game's bricks in their sockets on its own wall, the ball flying off the paddle.

// Where the wall picture lies: its grid's sockets (167 + 46 c, 129 + 34 r) fall on the icon's.
const Punkt kMauerEcke{-129.f, -89.f};
constexpr float kSockelX = 38.f;
constexpr float kSockelY = 40.f;

void mauerVektor(Zeichnung& z) {
    // Only what the tile shows: the wall at the panel's corner, the panel and its sockets.
    z.fuellen(rechteckAus(130.f, 90.f, 400.f, 360.f), flach(rgb(30, 35, 47)));
    z.fuellen(rechteckAus(154.f, 116.f, 866.f, 648.f, 11.f), flach(rgb(90, 100, 125)), 0.5f);
    z.fuellen(rechteckAus(157.f, 119.f, 863.f, 645.f, 8.f), flach(rgb(14, 17, 27)));
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 7; ++r) {
            const float x = 167.f + 46.f * c;
            const float y = 129.f + 34.f * r;
            const Figur sockel = rechteckAus(x, y, x + 42.f, y + 30.f, 3.f);
            z.fuellen(sockel, flach(rgb(26, 31, 46)), 0.8f);
            z.umreissen(sockel, 1.f, flach(rgb(5, 6, 10)), 0.6f);
            z.fuellen(strichFigur({x + 3.f, y + 30.5f}, {x + 39.f, y + 30.5f}, 1.f), flach(rgb(60, 70, 96)),
                      0.5f);
        }
}

Figur sternFigur(Punkt m, float aussen, float innen) {
    std::vector<Punkt> ecken;
    for (int i = 0; i < 10; ++i) {
        const float w = -kPi / 2.f + i * kPi / 5.f;
        const float r = i % 2 ? innen : aussen;
        ecken.push_back({m.x + r * std::cos(w), m.y + r * std::sin(w)});
    }
    return vieleckFigur(ecken);
}

// The three bricks as the brick game draws them, in their 42 x 30 pixels.
void steinVektor(Zeichnung& z, char art) {
    const float b = 42.f;
    const float h = 30.f;
    if (art == 'F') {
        z.fuellen(rechteckAus(0.5f, 0.5f, b - 0.5f, h - 0.5f, 2.f),
                  linear({0.f, 0.f}, rgb(178, 186, 198), {0.f, h}, rgb(88, 96, 110)));
        z.umreissen(rechteckAus(2.f, 2.f, b - 2.f, h - 2.f, 0.5f), 2.f,
                    verlauf({0.f, 0.f}, {b / 2.f, h / 2.f},
                            {{0.f, Farbe{1.f, 1.f, 1.f, 0.55f}},
                             {0.5f, Farbe{1.f, 1.f, 1.f, 0.f}},
                             {0.5f, Farbe{0.f, 0.f, 0.f, 0.f}},
                             {1.f, Farbe{0.f, 0.f, 0.f, 0.5f}}}));
        z.umreissen(rechteckAus(0.5f, 0.5f, b - 0.5f, h - 0.5f, 2.f), 1.f, flach(rgb(30, 34, 42)), 0.9f);
        for (const float dy : {1.f, 0.f})
            for (const Figur& strebe : {strichFigur({8.f, 7.f + dy}, {b - 8.f, h - 7.f + dy}, 3.f),
                                        strichFigur({8.f, h - 7.f + dy}, {b - 8.f, 7.f + dy}, 3.f)})
                z.fuellen(strebe, flach(dy > 0.f ? rgb(230, 236, 245) : rgb(60, 66, 78)),
                          dy > 0.f ? 0.45f : 0.9f);
        for (const Punkt m :
             {Punkt{5.f, 5.f}, Punkt{b - 5.f, 5.f}, Punkt{5.f, h - 5.f}, Punkt{b - 5.f, h - 5.f}}) {
            z.fuellen(kreisFigur({m.x + 0.6f, m.y + 0.8f}, 2.6f), flach(rgb(20, 22, 28)), 0.7f);
            z.fuellen(kreisFigur(m, 2.4f), radial({m.x - 0.8f, m.y - 0.8f}, 2.6f,
                                                  {{0.f, rgb(250, 252, 255)}, {1.f, rgb(96, 104, 118)}}));
        }
    } else if (art == 'P') {
        const Figur barren = rechteckAus(0.5f, 0.5f, b - 0.5f, h - 0.5f, 7.f);
        z.fuellen(barren, linear({0.f, 0.f}, rgb(255, 226, 120), {0.f, h}, rgb(190, 118, 16)));
        z.fuellen(ellipseFigur({b * 0.5f, h * 0.22f}, b * 0.42f, h * 0.2f),
                  linear({0.f, 0.f}, Farbe{1.f, 1.f, 0.95f, 0.55f}, {0.f, h * 0.42f},
                         Farbe{1.f, 1.f, 0.9f, 0.05f}));
        z.umreissen(barren, 1.f, flach(rgb(110, 62, 6)), 0.95f);
        const Punkt m{b * 0.5f, h * 0.54f};
        z.fuellen(sternFigur({m.x + 0.8f, m.y + 1.f}, 11.f, 4.6f), flach(rgb(90, 46, 0)), 0.6f);
        z.umreissen(sternFigur(m, 10.5f, 4.4f), 2.f, flach(rgb(120, 64, 4)));
        z.fuellen(sternFigur(m, 10.5f, 4.4f),
                  linear({0.f, m.y - 10.f}, rgb(255, 255, 240), {0.f, m.y + 9.f}, rgb(255, 236, 160)));
    } else {
        const float k = 7.f;
        const float l = 0.5f, o = 0.5f, r = b - 0.5f, u = h - 0.5f;
        const Figur block = vieleckFigur(
            {{l + k, o}, {r - k, o}, {r, o + k}, {r, u - k}, {r - k, u}, {l + k, u}, {l, u - k}, {l, o + k}});
        z.fuellen(block, linear({0.f, 0.f}, rgb(236, 84, 70), {0.f, h}, rgb(122, 18, 24)));
        // The warning stripes at both ends.
        for (float x = -30.f; x < b; x += 6.f)
            for (const Figur& ende : {rechteckAus(0.f, 0.f, 9.f, h), rechteckAus(b - 9.f, 0.f, b, h)})
                z.fuellenIn(strichFigur({x + 1.5f, h + 1.f}, {x + 1.5f + h + 2.f, -1.f}, 2.f), ende,
                            flach(Farbe{0.1f, 0.f, 0.f, 1.f}), 0.45f);
        z.umreissen(block, 1.f, flach(rgb(70, 6, 10)), 0.95f);
        z.fuellen(rechteckAus(11.f, 9.f, b - 11.f, h - 9.f, 4.f), flach(rgb(70, 8, 12)), 0.75f);
        z.fuellen(rechteckAus(15.1f, h * 0.5f - 1.7f, b - 13.9f, h * 0.5f + 3.3f, 2.f), flach(rgb(30, 0, 0)),
                  0.6f);
        z.fuellen(rechteckAus(14.5f, h * 0.5f - 2.5f, b - 14.5f, h * 0.5f + 2.5f, 2.f),
                  linear({0.f, h * 0.5f - 2.5f}, kWeiss, {0.f, h * 0.5f + 2.5f}, rgb(255, 214, 204)));
    }
}

// The silver ball, 18 pixels.
void mauerballKugelVektor(Zeichnung& z) {
    const Punkt licht{6.2f, 6.f};
    z.fuellen(kreisFigur({9.f, 9.f}, 8.f),
              radial(licht, 13.6f, {{0.f, kWeiss}, {0.35f, rgb(196, 206, 224)}, {1.f, rgb(70, 80, 104)}}));
    z.fuellen(kreisFigur(licht, 1.8f), flach(kWeiss), 0.9f);
}

// The paddle, upright, 14 x 100 pixels: a rod with orange caps and grip grooves.
void mauerballSchlaegerVektor(Zeichnung& z) {
    const float d = 14.f;
    const float l = 100.f;
    const Figur koerper = rechteckAus(0.5f, 0.5f, d - 0.5f, l - 0.5f, d * 0.5f - 0.5f);
    // Round across its thickness: bright a little left of the middle, dark at both sides.
    auto rund = [&](const Farbe& hell, const Farbe& dunkel) {
        return verlauf({0.f, 0.f}, {d, 0.f},
                       {{0.f, mischen(hell, dunkel, 0.93f)},
                        {0.21f, mischen(hell, dunkel, 0.5f)},
                        {0.42f, hell},
                        {0.71f, mischen(hell, dunkel, 0.5f)},
                        {1.f, dunkel}});
    };
    z.fuellen(koerper, rund(rgb(190, 250, 255), rgb(20, 120, 170)));
    for (const float y : {0.f, l - 14.f}) {
        z.fuellenIn(rechteckAus(0.f, y, d, y + 14.f), koerper, rund(rgb(255, 220, 150), rgb(200, 90, 20)));
        const float kante = y < 1.f ? 14.f : y;
        z.fuellen(strichFigur({2.f, kante}, {d - 2.f, kante}, 1.2f), flach(rgb(40, 20, 10)), 0.6f);
    }
    for (int i = -3; i <= 3; ++i) {
        const float y = l * 0.5f + 5.f * i;
        z.fuellen(strichFigur({2.5f, y}, {d - 2.5f, y}, 1.f), flach(rgb(8, 50, 80)), 0.7f);
        z.fuellen(strichFigur({2.5f, y + 1.f}, {d - 2.5f, y + 1.f}, 0.8f), flach(rgb(220, 255, 255)), 0.4f);
    }
    z.umreissen(koerper, 1.f, flach(rgb(6, 40, 64)), 0.9f);
}

void mauerballMalen(Zeichnung& z) {
    static const Leinwand mauer = mauerball::hintergrund();
    static const Leinwand steine[3] = {mauerball::stein('F', 2), mauerball::stein('P', 2),
                                       mauerball::stein('N', 2)};
    static const Leinwand kugel = mauerball::ball(3);
    static const Leinwand schlaeger = mauerball::schlaeger(2);
    const Figur kachel = rechteckAus(16.f, 16.f, 240.f, 240.f, 36.f);
    grundSchatten(z, kachel);
    z.stueckIn(kachel, mauer, 1, kMauerEcke, static_cast<float>(mauer.breite()), mauerVektor);
    // A steel ceiling, gold prizes and red penalties below it; the ball has broken one out.
    const char* const reihen[] = {"FFFF", "PNPP", "PP N"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            const char art = reihen[r][c];
            if (art == ' ')
                continue;
            const Punkt ecke{kSockelX + 46.f * c, kSockelY + 34.f * r};
            z.schatten(rechteckAus(ecke.x, ecke.y, ecke.x + 42.f, ecke.y + 30.f, 3.f), Punkt{1.5f, 3.f}, 4.f,
                       0.5f);
            const int welcher = art == 'F' ? 0 : art == 'P' ? 1 : 2;
            z.stueck(steine[welcher], 2, ecke, 42.f, [art](Zeichnung& v) { steinVektor(v, art); });
        }
    // The paddle lying along the bottom, the ball flying up from it towards the gap.
    z.lage(Punkt{128.f, 210.f}, 90.f, 1.3f, [&] {
        const Punkt ecke{-7.f, -50.f};
        z.schatten(rechteckAus(ecke.x, ecke.y, ecke.x + 14.f, ecke.y + 100.f, 7.f), Punkt{-3.f, 0.f}, 4.f,
                   0.55f);
        z.stueck(schlaeger, 2, ecke, 14.f, mauerballSchlaegerVektor);
    });
    fliegenderBall(z, Spur{{112.f, 200.f}, 3, 12.f, 0.16f, 0.16f, rgb(200, 214, 240)}, Punkt{146.f, 160.f},
                   12.f, kugel, 3, 27.f, mauerballKugelVektor);
    grundKante(z, kachel, rgb(150, 170, 210));
}

// ---- Wabenfall: the game's stones settled in the wells of its own board, cut as one big cell.

// The board picture lies at twice its size; its wells (2 + 28 c (+ 14 in even rows), 2 + 24 r)
// are placed so that the stones below sit in them.
constexpr float kBrettX0 = 50.f;
constexpr float kBrettY0 = 168.f;

Punkt brettPunkt(float x, float y) {
    return Punkt{(x - kBrettX0) * 2.f, (y - kBrettY0) * 2.f};
}

// The top-left corner of the well in column c, row r, in board pixels.
Punkt mulde(int c, int r) {
    return Punkt{2.f + 28.f * c + (r % 2 == 0 ? 14.f : 0.f), 2.f + 24.f * r};
}

// The pointy-top hexagon of a cell whose top-left corner is (x, y), shrunk by rand.
Figur sechseckFigur(float x, float y, float rand) {
    const float sx = (14.f - rand) / 14.f;
    const float sy = (16.f - rand * 1.15f) / 16.f;
    const Punkt ecken[6] = {{14.f, 0.f}, {28.f, 8.f}, {28.f, 24.f}, {14.f, 32.f}, {0.f, 24.f}, {0.f, 8.f}};
    std::vector<Punkt> e;
    for (const Punkt& p : ecken)
        e.push_back(Punkt{x + 14.f + (p.x - 14.f) * sx, y + 16.f + (p.y - 16.f) * sy});
    return vieleckFigur(e);
}

void brettVektor(Zeichnung& z) {
    z.fuellen(rechteckAus(40.f, 160.f, 170.f, 300.f),
              linear({40.f, 160.f}, rgb(40, 54, 86), {170.f, 300.f}, rgb(46, 60, 94)));
    for (int c = 0; c < 6; ++c)
        for (int r = 6; r < 13; ++r) {
            const Punkt m = mulde(c, r);
            z.fuellen(sechseckFigur(m.x, m.y, 0.5f), flach(rgb(120, 146, 190)), 0.55f);
            z.fuellen(sechseckFigur(m.x, m.y, 1.3f),
                      linear({0.f, m.y}, rgb(6, 10, 22), {0.f, m.y + 32.f}, rgb(22, 32, 56)));
        }
}

// A stone as the battle draws it, in its 28 x 32 pixels.
void wabensteinVektor(Zeichnung& z, int farbe) {
    const Farbe grund = wabenfall::steinFarbe(farbe);
    // The light runs 0.35 x / 28 + 0.65 y / 32: a gradient along that direction.
    const Punkt richtung{0.35f / 28.f, 0.65f / 32.f};
    const float n = richtung.x * richtung.x + richtung.y * richtung.y;
    const Punkt ende{richtung.x / n, richtung.y / n};
    z.fuellen(sechseckFigur(0.f, 0.f, 0.6f), flach(heller(grund, 0.45f)));
    z.fuellen(sechseckFigur(0.f, 0.f, 1.5f), linear({}, heller(grund, 1.35f), ende, heller(grund, 0.62f)));
    z.fuellen(sechseckFigur(0.f, 0.f, 3.4f), linear({}, heller(grund, 1.12f), ende, heller(grund, 0.86f)));
    z.fuellen(ellipseFigur({10.f, 8.5f}, 6.5f, 3.2f), flach(kWeiss), 0.28f);
    z.lage(Punkt{0.8f, 0.9f}, 0.f, 1.f, [&] {
        for (const Figur& teil : wabenfall::zeichenTeile(farbe, {14.f, 16.f}))
            z.fuellen(teil, flach(kSchwarz), 0.35f);
    });
    for (const Figur& teil : wabenfall::zeichenTeile(farbe, {14.f, 16.f}))
        z.fuellen(teil, flach(wabenfall::zeichenFarbe(farbe)));
}

void wabenfallMalen(Zeichnung& z) {
    static const Leinwand brett = wabenfall::spielfeld(2);
    static const Leinwand steine[5] = {wabenfall::stein(0, 4), wabenfall::stein(1, 4), wabenfall::stein(2, 4),
                                       wabenfall::stein(3, 4), wabenfall::stein(4, 4)};
    std::vector<Punkt> ecken;
    for (int i = 0; i < 6; ++i) {
        const float w = (60.f * i - 90.f) * kPi / 180.f;
        ecken.push_back(Punkt{128.f + 122.f * std::cos(w), 129.f + 122.f * std::sin(w)});
    }
    const Figur zelle = vieleckFigur(ecken);
    grundSchatten(z, zelle);
    z.stueckIn(zelle, brett, 2, brettPunkt(0.f, 0.f), 2.f * wabenfall::kFeldBreite, brettVektor);
    struct Stein {
        int c, r, farbe;
    };
    const Stein liegend[] = {{2, 10, 4}, {3, 10, 1}, {4, 10, 3}, {3, 9, 2}, {4, 9, 4}};
    auto legen = [&](Punkt ecke, int farbe) {
        const Punkt p = brettPunkt(ecke.x, ecke.y);
        z.schatten(sechseckFigur(p.x, p.y, 0.f), Punkt{1.5f, 3.f}, 4.f, 0.5f);
        z.stueck(steine[farbe], 4, p, 56.f, [farbe](Zeichnung& v) { wabensteinVektor(v, farbe); });
    };
    for (const Stein& s : liegend)
        legen(mulde(s.c, s.r), s.farbe);
    // One more on its way down into the gap, a little above its well, with streaks above it.
    const Punkt fallend{mulde(3, 8).x, mulde(3, 8).y - 9.f};
    for (int i = 0; i < 3; ++i) {
        const float x = brettPunkt(fallend.x + 14.f + (i - 1) * 6.f, 0.f).x;
        const float oben = brettPunkt(0.f, fallend.y).y;
        z.fuellen(strichFigur({x, oben - 14.f + (i == 1 ? -6.f : 0.f)}, {x, oben + 10.f}, 3.f),
                  flach(rgb(255, 244, 170)), 0.5f);
    }
    legen(fallend, 0);
    grundKante(z, zelle, rgb(190, 210, 236));
}

// ---- Prallduell: the game's own court, its paddles and its ball in play.

// The court, 800 x 600, with its faint lines.
void hallenVektor(Zeichnung& z) {
    const Farbe linie = rgb(220, 230, 245);
    z.fuellen(rechteckAus(0.f, 0.f, 800.f, 600.f),
              radial({400.f, 300.f}, 430.f,
                     {{0.f, rgb(26, 46, 78)}, {0.35f, rgb(24, 42, 72)}, {1.f, rgb(10, 18, 34)}}));
    z.fuellen(rechteckAus(0.f, 0.f, 800.f, 600.f), verlauf({0.f, 0.f}, {800.f, 0.f},
                                                           {{0.f, rgb(150, 36, 56, 0.34f)},
                                                            {0.32f, rgb(150, 36, 56, 0.f)},
                                                            {0.68f, rgb(30, 104, 176, 0.f)},
                                                            {1.f, rgb(30, 104, 176, 0.34f)}}));
    z.fuellen(rechteckAus(8.f, 8.f, 48.f, 592.f), flach(kSchwarz), 0.16f);
    z.fuellen(rechteckAus(752.f, 8.f, 792.f, 592.f), flach(kSchwarz), 0.16f);
    z.umreissen(rechteckAus(8.f, 8.f, 792.f, 592.f, 6.f), 3.f, flach(linie), 0.32f);
    z.fuellen(strichFigur({48.f, 8.f}, {48.f, 592.f}, 2.f), flach(linie), 0.32f);
    z.fuellen(strichFigur({752.f, 8.f}, {752.f, 592.f}, 2.f), flach(linie), 0.32f);
    z.fuellen(ringFigur({400.f, 300.f}, 68.5f, 71.5f), flach(linie), 0.32f);
    for (float y = 14.f; y + 18.f <= 586.f; y += 30.f)
        z.fuellen(rechteckAus(398.5f, y, 401.5f, y + 18.f, 1.f), flach(linie), 0.32f);
    z.fuellen(kreisFigur({400.f, 300.f}, 5.f), flach(linie), 0.32f);
}

// The right paddle, 16 x 90, its face on the left.
void prallSchlaegerVektor(Zeichnung& z) {
    const float w = 16.f;
    const float h = 90.f;
    z.fuellen(rechteckAus(0.5f, 0.5f, w - 0.5f, h - 0.5f, 6.f), flach(rgb(20, 24, 32)));
    const Farbe dunkel = rgb(70, 90, 120);
    const Farbe hell = rgb(200, 225, 250);
    z.fuellen(rechteckAus(1.5f, 1.5f, w - 1.5f, h - 1.5f, 5.f),
              verlauf({1.5f, 0.f}, {w - 1.5f, 0.f},
                      {{0.f, mischen(dunkel, hell, 0.99f)},
                       {0.5f, mischen(dunkel, hell, 0.84f)},
                       {1.f, mischen(dunkel, hell, 0.26f)}}));
    z.fuellen(rechteckAus(1.5f, h / 2.f - 16.f, w - 1.5f, h / 2.f + 16.f), flach(rgb(24, 30, 42)), 0.85f);
    for (float y = h / 2.f - 13.f; y < h / 2.f + 14.f; y += 5.f)
        z.fuellen(rechteckAus(2.f, y, w - 2.f, y + 1.5f), flach(rgb(90, 110, 140)), 0.7f);
    z.fuellen(rechteckAus(1.5f, 4.f, 3.5f, h - 4.f, 1.f), flach(kWeiss), 0.55f);
    z.fuellen(ellipseFigur({6.f, 10.f}, 2.f, 5.f), flach(kWeiss), 0.4f);
}

// The ball, 20 pixels, with its seam.
void prallBallVektor(Zeichnung& z) {
    const Punkt m{10.f, 10.f};
    const Figur kugel = kreisFigur(m, 8.f);
    z.fuellen(kreisFigur(m, 8.8f), flach(rgb(40, 24, 8)), 0.8f);
    z.fuellen(kugel, radial({7.f, 7.f}, 13.6f, {{0.f, rgb(255, 236, 150)}, {1.f, rgb(214, 110, 20)}}));
    z.fuellenIn(ringFigur({-1.f, 10.f}, 7.4f, 8.8f), kugel, flach(kWeiss), 0.9f);
    z.fuellenIn(ringFigur({21.f, 10.f}, 7.4f, 8.8f), kugel, flach(kWeiss), 0.9f);
    z.fuellen(ellipseFigur({7.f, 6.5f}, 2.2f, 1.6f), flach(kWeiss), 0.7f);
}

void prallduellMalen(Zeichnung& z) {
    static const Leinwand halle = prallduell::hintergrund();
    static const Leinwand schlaeger = prallduell::schlaeger(3);
    static const Leinwand kugel = prallduell::ball(3);
    // The whole court, seen from above: wider than high, as the game's window.
    const Figur feld = rechteckAus(10.f, 46.f, 246.f, 223.f, 16.f);
    grundSchatten(z, feld);
    z.stueckIn(feld, halle, 1, Punkt{10.f, 46.f}, 236.f, hallenVektor);
    // The left paddle is the right one turned round, as the game mirrors it.
    const float b = 16.f;
    const float h = 90.f;
    const struct {
        Punkt mitte;
        float grad;
    } schlaegerLagen[] = {{{40.f, 108.f}, 180.f}, {{215.f, 160.f}, 0.f}};
    for (const auto& s : schlaegerLagen)
        z.lage(s.mitte, s.grad, 1.3f, [&] {
            z.schatten(rechteckAus(-b / 2.f, -h / 2.f, b / 2.f, h / 2.f, 6.f),
                       Punkt{s.grad == 0.f ? 2.f : -2.f, s.grad == 0.f ? 4.f : -4.f}, 5.f, 0.55f);
            z.stueck(schlaeger, 3, Punkt{-b / 2.f, -h / 2.f}, b, prallSchlaegerVektor);
        });
    fliegenderBall(z, Spur{{58.f, 100.f}, 4, 14.f, 0.12f, 0.1f, rgb(255, 200, 90)}, Punkt{148.f, 116.f}, 15.f,
                   kugel, 3, 38.f, prallBallVektor);
    grundKante(z, feld, rgb(120, 150, 200));
}

// ---- Zeigerkunst: the trainer's coloured boxes, the pointer clicking the biggest.

// A target box, shaded: lit from the top, a dark rim, a soft shadow.
void zielkasten(Zeichnung& z, Bereich b, const Farbe& farbe) {
    const Figur kasten = rechteckAus(b.links, b.oben, b.rechts, b.unten, 4.f);
    z.schatten(kasten, Punkt{3.f, 7.f}, 10.f, 0.5f);
    z.fuellen(kasten, linear({0.f, b.oben}, heller(farbe, 1.18f), {0.f, b.unten}, heller(farbe, 0.72f)));
    z.fuellenIn(rechteckAus(b.links, b.oben, b.rechts, b.oben + (b.unten - b.oben) * 0.45f), kasten,
                flach(kWeiss), 0.16f);
    z.umreissen(rechteckAus(b.links + 3.f, b.oben + 3.f, b.rechts - 3.f, b.unten - 3.f, 2.f), 2.f,
                flach(heller(farbe, 1.6f)), 0.35f);
    z.umreissen(kasten, 3.f, flach(heller(farbe, 0.35f)), 0.9f);
}

void zeigerkunstMalen(Zeichnung& z) {
    // Colours as the trainer draws them: each channel between 50 and 254.
    zielkasten(z, Bereich{24.f, 30.f, 92.f, 88.f}, rgb(250, 176, 54));
    zielkasten(z, Bereich{170.f, 58.f, 226.f, 108.f}, rgb(76, 206, 120));
    zielkasten(z, Bereich{30.f, 160.f, 86.f, 226.f}, rgb(214, 70, 196));
    zielkasten(z, Bereich{84.f, 88.f, 186.f, 182.f}, rgb(70, 142, 246));
    // The usual arrow, its tip on the box, and the flash of the click.
    const Punkt spitze{142.f, 134.f};
    for (const float w : {-150.f, -105.f, -60.f}) {
        const float b = w * kPi / 180.f;
        z.fuellen(strichFigur({spitze.x + 14.f * std::cos(b), spitze.y + 14.f * std::sin(b)},
                              {spitze.x + 30.f * std::cos(b), spitze.y + 30.f * std::sin(b)}, 5.f),
                  flach(rgb(255, 250, 210)), 0.95f);
    }
    const float s = 5.6f;
    const Punkt form[] = {{0.f, 0.f},    {0.f, 17.f},   {4.f, 13.3f}, {7.f, 20.f},
                          {9.6f, 18.9f}, {6.7f, 12.4f}, {12.f, 12.f}};
    std::vector<Punkt> ecken;
    for (const Punkt& e : form)
        ecken.push_back(Punkt{spitze.x + e.x * s, spitze.y + e.y * s});
    const Figur pfeil = vieleckFigur(ecken);
    z.schatten(pfeil, Punkt{5.f, 8.f}, 6.f, 0.55f);
    z.fuellen(pfeil, linear(spitze, kWeiss, {spitze.x + 50.f, spitze.y + 110.f}, rgb(200, 204, 214)));
    z.umreissen(pfeil, 6.f, flach(rgb(16, 16, 20)));
}

using Maler = void (*)(Zeichnung&);

Maler malerFuer(const std::string& spiel) {
    const struct {
        const char* spiel;
        Maler maler;
    } maler[] = {{"Kartenwirt", kartenwirtMalen},
                 {"Mauerball", mauerballMalen},
                 {"Wabenfall", wabenfallMalen},
                 {"Prallduell", prallduellMalen},
                 {"Zeigerkunst", zeigerkunstMalen}};
    for (const auto& m : maler)
        if (spiel == m.spiel)
            return m.maler;
    return nullptr;
}

} // namespace

Leinwand symbol(const std::string& spiel, unsigned groesse) {
    Leinwand bild(groesse, groesse);
    if (const Maler malen = malerFuer(spiel)) {
        Zeichnung z(&bild, false, kEinheiten);
        malen(z);
    }
    return bild;
}

std::string vektorSymbol(const std::string& spiel) {
    Zeichnung z(nullptr, true, kEinheiten);
    if (const Maler malen = malerFuer(spiel))
        malen(z);
    return z.svgDokument();
}

bool symboleErzeugen(const std::string& datenOrdner) {
    const std::string ordner = datenOrdner + "/Symbole";
    if (!ordnerAnlegen(ordner))
        return false;
    bool gut = true;
    for (const char* spiel : kSpiele) {
        for (unsigned groesse : kGroessen)
            gut = symbol(spiel, groesse)
                      .speichern(ordner + "/" + spiel + "-" + std::to_string(groesse) + ".png") &&
                  gut;
        gut = textSchreiben(ordner + "/" + spiel + ".svg", vektorSymbol(spiel)) && gut;
    }
    return gut;
}

} // namespace symbole
