#include "Symbole.hpp"

#include "Dateien.hpp"
#include "KartenwirtBilder.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace symbole {

namespace {

constexpr float kPi = 3.14159265f;
// Every icon is laid out on a square of this many units; painting scales it to the size asked.
constexpr float kEinheiten = 256.f;

float klemmen(float t) {
    return std::clamp(t, 0.f, 1.f);
}

// A shape whose edge fades over breite units instead of one pixel: shadows and glows.
Form weich(const Form& f, float breite) {
    const Bereich& b = f.bereich;
    return Form{[fa = f.abstand, breite](Punkt p) { return fa(p) / breite; },
                Bereich{b.links - breite, b.oben - breite, b.rechts + breite, b.unten + breite}};
}

Form verschoben(const Form& f, Punkt um) {
    return bewegt(f, 1.f, 0.f, um);
}

// Paints shapes given in icon units onto a picture of any size.
class Maler {
public:
    explicit Maler(Leinwand& bild) : m_bild(bild), m_k(bild.breite() / kEinheiten) {}

    void fuellen(const Form& form, const Farbe& farbe, float deckung = 1.f) {
        m_bild.fuellen(bewegt(form, m_k, 0.f, Punkt{}), farbe, deckung);
    }
    // A paint that varies over the icon, looked up in icon units.
    void fuellen(const Form& form, const Leinwand::Farbverlauf& farbe, float deckung = 1.f) {
        const float k = m_k;
        m_bild.fuellen(
            bewegt(form, m_k, 0.f, Punkt{}), [&farbe, k](Punkt p) { return farbe(Punkt{p.x / k, p.y / k}); },
            deckung);
    }
    // A soft shadow of the shape, moved by versatz and blurred over breite units.
    void schatten(const Form& form, Punkt versatz, float breite, float deckung) {
        fuellen(weich(verschoben(form, versatz), breite), Farbe{0.f, 0.f, 0.f, 1.f}, deckung);
    }

private:
    Leinwand& m_bild;
    float m_k;
};

// From oben at a to unten at b, along the line between them.
Leinwand::Farbverlauf linear(Punkt a, const Farbe& oben, Punkt b, const Farbe& unten) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float laenge2 = dx * dx + dy * dy;
    return [=](Punkt p) { return mischen(oben, unten, klemmen(((p.x - a.x) * dx + (p.y - a.y) * dy) / laenge2)); };
}

// A ball lit from the top left: bright where the light falls, dark at the far side.
Leinwand::Farbverlauf kugel(Punkt mitte, float r, const Farbe& farbe) {
    const Punkt licht{mitte.x - 0.38f * r, mitte.y - 0.42f * r};
    return [=](Punkt p) {
        const float t = klemmen(std::hypot(p.x - licht.x, p.y - licht.y) / (1.45f * r));
        return t < 0.35f ? mischen(heller(farbe, 1.7f), farbe, t / 0.35f)
                         : mischen(farbe, heller(farbe, 0.45f), (t - 0.35f) / 0.65f);
    };
}

// A rounded tile as the ground of an icon, with a soft shadow, a lit rim at the top and a
// darker one at the bottom.
void kachel(Maler& m, const Form& form, const Farbe& oben, const Farbe& unten, float obenY, float untenY) {
    m.schatten(form, Punkt{0.f, 6.f}, 10.f, 0.45f);
    m.fuellen(form, linear(Punkt{0.f, obenY}, oben, Punkt{0.f, untenY}, unten));
    m.fuellen(schnitt(umriss(form, 5.f), verschoben(form, Punkt{0.f, 5.f})), heller(oben, 1.8f), 0.12f);
    m.fuellen(umriss(form, 2.5f), Farbe{0.f, 0.f, 0.f, 1.f}, 0.35f);
}

// ---- Kartenwirt: the ace of spades over a card back, as the pub's deck has them.

struct Lage {
    Punkt mitte;
    float grad;
};

// A shape drawn on a card (card units: origin in its middle) where the card lies.
Form aufKarte(const Form& f, const Lage& lage) {
    return bewegt(f, 1.f, lage.grad, lage.mitte);
}

constexpr float kKarteB = 118.f;
constexpr float kKarteH = 172.f;

Form karte(float rand = 0.f) {
    return rechteck(Bereich{-kKarteB / 2 + rand, -kKarteH / 2 + rand, kKarteB / 2 - rand, kKarteH / 2 - rand},
                    11.f - rand * 0.6f);
}

void kartenRueckseite(Maler& m, const Lage& lage) {
    // The colours of the game's own card back.
    const Farbe dunkel = rgb(110, 18, 32);
    const Farbe hell = rgb(165, 38, 52);
    const Farbe gold = rgb(232, 190, 120);
    m.schatten(aufKarte(karte(), lage), Punkt{3.f, 6.f}, 9.f, 0.5f);
    m.fuellen(aufKarte(karte(), lage), rgb(250, 247, 238));
    const Form feld = aufKarte(karte(7.f), lage);
    m.fuellen(feld, linear(Punkt{60.f, 40.f}, hell, Punkt{150.f, 220.f}, dunkel));
    // The gold lattice of the back, cut to the inner field.
    std::vector<Form> linien;
    for (int i = -8; i <= 8; ++i) {
        const float x = i * 19.f;
        linien.push_back(strich(Punkt{x - 90.f, -90.f}, Punkt{x + 90.f, 90.f}, 1.6f));
        linien.push_back(strich(Punkt{x + 90.f, -90.f}, Punkt{x - 90.f, 90.f}, 1.6f));
    }
    m.fuellen(schnitt(aufKarte(vereinigung(linien), lage), feld), gold, 0.45f);
    m.fuellen(aufKarte(umriss(karte(11.f), 2.2f), lage), gold, 0.9f);
    m.fuellen(aufKarte(umriss(karte(0.7f), 1.2f), lage), rgb(140, 134, 122), 0.8f);
}

// The rank "A" as pen strokes, height h, centred on the origin.
Form buchstabeA(float h, float strichbreite) {
    const float b = h * 0.36f;
    return vereinigung({strich(Punkt{0.f, -h / 2}, Punkt{-b, h / 2}, strichbreite),
                        strich(Punkt{0.f, -h / 2}, Punkt{b, h / 2}, strichbreite),
                        strich(Punkt{-b * 0.55f, h * 0.14f}, Punkt{b * 0.55f, h * 0.14f}, strichbreite * 0.85f)});
}

void pikAss(Maler& m, const Lage& lage) {
    const Farbe tinte = rgb(24, 24, 30);
    m.schatten(aufKarte(karte(), lage), Punkt{4.f, 8.f}, 12.f, 0.55f);
    m.fuellen(aufKarte(karte(), lage),
              linear(Punkt{100.f, 30.f}, rgb(255, 254, 249), Punkt{200.f, 230.f}, rgb(232, 226, 212)));
    m.fuellen(aufKarte(umriss(karte(0.8f), 1.6f), lage), rgb(140, 134, 122), 0.9f);
    // The big suit with its fine ring and a glint, and the corner index in two corners.
    const Form pik = bewegt(kartenwirt::farbzeichen(1), 66.f, 0.f, Punkt{0.f, 2.f});
    m.fuellen(aufKarte(ring(Punkt{0.f, 0.f}, 43.f, 45.f), lage), tinte, 0.55f);
    m.fuellen(aufKarte(pik, lage), linear(Punkt{120.f, 80.f}, rgb(70, 70, 84), Punkt{180.f, 170.f}, tinte));
    m.fuellen(aufKarte(schnitt(pik, ellipse(Punkt{-11.f, -12.f}, 10.f, 7.f)), lage), rgb(255, 255, 255), 0.25f);
    for (const float seite : {1.f, -1.f}) {
        const Form index = vereinigung(
            verschoben(buchstabeA(22.f, 4.2f), Punkt{-kKarteB / 2 + 15.f, -kKarteH / 2 + 20.f}),
            bewegt(kartenwirt::farbzeichen(1), 14.f, 0.f, Punkt{-kKarteB / 2 + 15.f, -kKarteH / 2 + 44.f}));
        m.fuellen(aufKarte(seite > 0 ? index : bewegt(index, 1.f, 180.f, Punkt{}), lage), tinte);
    }
}

void kartenwirtMalen(Maler& m) {
    kartenRueckseite(m, Lage{Punkt{100.f, 132.f}, -16.f});
    pikAss(m, Lage{Punkt{150.f, 126.f}, 11.f});
}

// ---- Mauerball: a wall of bricks, the ball breaking through and the paddles on the edges.

void ziegel(Maler& m, Bereich b, const Farbe& farbe) {
    const Form stein = rechteck(b, 3.f);
    m.schatten(stein, Punkt{1.5f, 2.5f}, 3.f, 0.5f);
    m.fuellen(stein, linear(Punkt{0.f, b.oben}, heller(farbe, 1.25f), Punkt{0.f, b.unten}, heller(farbe, 0.75f)));
    // Light on the top face, shade on the bottom, as a bevel.
    m.fuellen(schnitt(stein, rechteck(Bereich{b.links, b.oben, b.rechts, b.oben + 4.f})), heller(farbe, 1.8f),
              0.55f);
    m.fuellen(schnitt(stein, rechteck(Bereich{b.links, b.unten - 4.f, b.rechts, b.unten})), heller(farbe, 0.4f),
              0.6f);
    m.fuellen(umriss(stein, 1.2f), heller(farbe, 0.35f), 0.8f);
}

void schlaeger(Maler& m, Bereich b, const Farbe& farbe) {
    const float r = std::min(b.rechts - b.links, b.unten - b.oben) / 2.f;
    const Form form = rechteck(b, r);
    m.schatten(form, Punkt{1.5f, 3.f}, 4.f, 0.55f);
    const bool liegend = b.rechts - b.links > b.unten - b.oben;
    const Punkt a = liegend ? Punkt{0.f, b.oben} : Punkt{b.links, 0.f};
    const Punkt e = liegend ? Punkt{0.f, b.unten} : Punkt{b.rechts, 0.f};
    m.fuellen(form, linear(a, heller(farbe, 1.7f), e, heller(farbe, 0.6f)));
    m.fuellen(umriss(form, 1.2f), heller(farbe, 0.35f), 0.9f);
}

void ball(Maler& m, Punkt mitte, float r, const Farbe& farbe, Punkt herkunft) {
    // A fading trail back to where it came from, a soft glow, then the lit ball.
    for (int i = 3; i >= 1; --i) {
        const float t = i / 4.f;
        const Punkt p{mitte.x + (herkunft.x - mitte.x) * t, mitte.y + (herkunft.y - mitte.y) * t};
        m.fuellen(kreis(p, r * (1.f - 0.18f * i)), farbe, 0.18f * (4 - i));
    }
    m.fuellen(weich(kreis(mitte, r * 1.5f), r * 0.9f), heller(farbe, 1.4f), 0.35f);
    m.fuellen(kreis(mitte, r), kugel(mitte, r, farbe));
    m.fuellen(ellipse(Punkt{mitte.x - 0.35f * r, mitte.y - 0.4f * r}, 0.32f * r, 0.22f * r), rgb(255, 255, 255),
              0.8f);
}

void mauerballMalen(Maler& m) {
    kachel(m, rechteck(Bereich{16.f, 16.f, 240.f, 240.f}, 38.f), rgb(46, 60, 112), rgb(14, 18, 40), 16.f, 240.f);
    const Farbe reihen[3] = {rgb(214, 58, 52), rgb(236, 168, 44), rgb(70, 170, 84)};
    for (int reihe = 0; reihe < 3; ++reihe)
        for (int spalte = 0; spalte < 4; ++spalte) {
            // The ball has broken two bricks out of the wall.
            if ((reihe == 2 && spalte == 2) || (reihe == 1 && spalte == 2))
                continue;
            const float x = 50.f + spalte * 40.f;
            const float y = 52.f + reihe * 24.f;
            ziegel(m, Bereich{x, y, x + 36.f, y + 19.f}, reihen[reihe]);
        }
    const Farbe blau = rgb(96, 176, 236);
    schlaeger(m, Bereich{92.f, 210.f, 164.f, 222.f}, blau);
    schlaeger(m, Bereich{92.f, 32.f, 164.f, 40.f}, blau);
    schlaeger(m, Bereich{30.f, 128.f, 38.f, 188.f}, blau);
    schlaeger(m, Bereich{218.f, 104.f, 226.f, 164.f}, blau);
    ball(m, Punkt{144.f, 142.f}, 13.f, rgb(236, 238, 246), Punkt{96.f, 206.f});
}

// ---- Wabenfall: hexagonal stones of both players settled on the board, one more falling.

Form sechseck(Punkt mitte, float r) {
    std::vector<Punkt> ecken;
    for (int i = 0; i < 6; ++i) {
        const float w = (60.f * i - 90.f) * kPi / 180.f;
        ecken.push_back(Punkt{mitte.x + r * std::cos(w), mitte.y + r * std::sin(w)});
    }
    return vieleck(ecken);
}

void wabenstein(Maler& m, Punkt mitte, float r, const Farbe& farbe) {
    const Form stein = sechseck(mitte, r - 1.5f);
    m.schatten(stein, Punkt{1.5f, 3.f}, 4.f, 0.5f);
    m.fuellen(stein, heller(farbe, 0.55f));
    // A raised top: a smaller, lit hexagon inside the darker rim.
    const Form deckel = sechseck(Punkt{mitte.x - 0.5f, mitte.y - 1.5f}, r * 0.74f);
    m.fuellen(deckel, kugel(mitte, r * 0.9f, farbe));
    m.fuellen(schnitt(stein, sechseck(Punkt{mitte.x - r * 0.16f, mitte.y - r * 0.2f}, r * 0.86f)),
              heller(farbe, 1.6f), 0.25f);
    m.fuellen(ellipse(Punkt{mitte.x - r * 0.28f, mitte.y - r * 0.34f}, r * 0.2f, r * 0.12f), rgb(255, 255, 255),
              0.55f);
    m.fuellen(umriss(stein, 1.3f), heller(farbe, 0.3f), 0.9f);
}

void wabenfallMalen(Maler& m) {
    const Form brett = rechteck(Bereich{16.f, 16.f, 240.f, 240.f}, 38.f);
    kachel(m, brett, rgb(70, 52, 104), rgb(24, 16, 40), 16.f, 240.f);
    const float r = 22.f;
    const float dx = r * std::sqrt(3.f);
    const float dy = r * 1.5f;
    // The empty cells of the board, faintly, then the stones.
    for (int reihe = 0; reihe < 6; ++reihe)
        for (int spalte = -1; spalte < 6; ++spalte) {
            const Punkt p{42.f + spalte * dx + (reihe % 2) * dx / 2.f, 44.f + reihe * dy};
            m.fuellen(schnitt(umriss(sechseck(p, r - 2.f), 1.5f), aufgeblasen(brett, -6.f)), rgb(190, 170, 230),
                      0.22f);
        }
    const Farbe gold = rgb(240, 176, 40);
    const Farbe tuerkis = rgb(40, 182, 196);
    const Farbe rot = rgb(222, 64, 92);
    struct Stein {
        int spalte, reihe;
        Farbe farbe;
    };
    const Stein liegend[] = {{0, 5, gold},    {1, 5, gold},    {2, 5, tuerkis}, {3, 5, tuerkis}, {4, 5, rot},
                             {0, 4, gold},    {1, 4, tuerkis}, {2, 4, tuerkis}, {3, 4, rot},     {4, 4, rot},
                             {1, 3, gold},    {3, 3, rot}};
    for (const Stein& s : liegend)
        wabenstein(m, Punkt{42.f + s.spalte * dx + (s.reihe % 2) * dx / 2.f, 44.f + s.reihe * dy}, r, s.farbe);
    // A piece on its way down, with streaks above it.
    const Punkt fallend[] = {{42.f + 2 * dx, 44.f + dy * 0.7f}, {42.f + 2.5f * dx, 44.f + dy * 1.7f}};
    for (const Punkt& p : fallend)
        for (int i = 0; i < 3; ++i) {
            const float x = p.x + (i - 1) * r * 0.5f;
            m.fuellen(strich(Punkt{x, p.y - r * 1.9f + i * 4.f}, Punkt{x, p.y - r * 1.05f}, 2.5f),
                      heller(gold, 1.3f), 0.35f);
        }
    for (const Punkt& p : fallend)
        wabenstein(m, p, r, gold);
}

// ---- Prallduell: two paddles facing each other and the ball between them.

void prallduellMalen(Maler& m) {
    kachel(m, rechteck(Bereich{16.f, 16.f, 240.f, 240.f}, 38.f), rgb(30, 96, 80), rgb(8, 34, 30), 16.f, 240.f);
    // The court: a thin border line and the dashed middle line.
    m.fuellen(umriss(rechteck(Bereich{34.f, 34.f, 222.f, 222.f}, 22.f), 2.f), rgb(220, 250, 236), 0.25f);
    for (int i = 0; i < 7; ++i) {
        const float y = 44.f + i * 25.f;
        m.fuellen(rechteck(Bereich{125.f, y, 131.f, y + 14.f}, 3.f), rgb(220, 250, 236), 0.45f);
    }
    schlaeger(m, Bereich{44.f, 64.f, 60.f, 136.f}, rgb(70, 140, 236));
    schlaeger(m, Bereich{196.f, 118.f, 212.f, 190.f}, rgb(236, 84, 70));
    ball(m, Punkt{152.f, 120.f}, 14.f, rgb(250, 232, 120), Punkt{70.f, 104.f});
}

// ---- Zeigerkunst: the mouse pointer on the middle of a target.

Form zeiger(Punkt spitze, float s) {
    // The usual arrow, tip at the top left.
    const Punkt form[] = {{0.f, 0.f}, {0.f, 17.f}, {4.f, 13.3f}, {7.f, 20.f}, {9.6f, 18.9f}, {6.7f, 12.4f}, {12.f, 12.f}};
    std::vector<Punkt> ecken;
    for (const Punkt& e : form)
        ecken.push_back(Punkt{spitze.x + e.x * s, spitze.y + e.y * s});
    return vieleck(ecken);
}

void zeigerkunstMalen(Maler& m) {
    const Punkt mitte{116.f, 118.f};
    const float radien[] = {100.f, 80.f, 60.f, 40.f, 20.f};
    m.schatten(kreis(mitte, radien[0]), Punkt{3.f, 7.f}, 10.f, 0.45f);
    for (int i = 0; i < 5; ++i) {
        const Farbe farbe = i % 2 == 0 ? rgb(212, 40, 44) : rgb(246, 242, 232);
        m.fuellen(kreis(mitte, radien[i]), kugel(mitte, radien[0] * 1.1f, farbe));
        m.fuellen(umriss(kreis(mitte, radien[i]), 1.2f), rgb(90, 20, 20), 0.5f);
    }
    // Light across the face of the target, as if it bulged a little.
    m.fuellen(schnitt(kreis(mitte, radien[0]), ellipse(Punkt{mitte.x - 28.f, mitte.y - 36.f}, 60.f, 40.f)),
              rgb(255, 255, 255), 0.12f);
    const Form pfeil = zeiger(mitte, 6.4f);
    m.schatten(pfeil, Punkt{5.f, 7.f}, 5.f, 0.55f);
    m.fuellen(aufgeblasen(pfeil, 3.2f), rgb(16, 16, 20));
    m.fuellen(pfeil, linear(mitte, rgb(255, 255, 255), Punkt{mitte.x + 50.f, mitte.y + 120.f}, rgb(200, 204, 214)));
}

} // namespace

Leinwand symbol(const std::string& spiel, unsigned groesse) {
    Leinwand bild(groesse, groesse);
    Maler maler(bild);
    const std::function<void(Maler&)> malen = spiel == "Kartenwirt"    ? kartenwirtMalen
                                              : spiel == "Mauerball"   ? mauerballMalen
                                              : spiel == "Wabenfall"   ? wabenfallMalen
                                              : spiel == "Prallduell"  ? prallduellMalen
                                              : spiel == "Zeigerkunst" ? zeigerkunstMalen
                                                                       : std::function<void(Maler&)>();
    if (malen)
        malen(maler);
    return bild;
}

bool symboleErzeugen(const std::string& datenOrdner) {
    const std::string ordner = datenOrdner + "/Symbole";
    if (!ordnerAnlegen(ordner))
        return false;
    bool gut = true;
    for (const char* spiel : kSpiele)
        for (unsigned groesse : kGroessen)
            gut = symbol(spiel, groesse).speichern(ordner + "/" + spiel + "-" + std::to_string(groesse) + ".png") &&
                  gut;
    return gut;
}

} // namespace symbole
