#include "KartenwirtBilder.hpp"

#include "Dateien.hpp"
#include "Quellen.hpp"
#include "Rauschen.hpp"
#include "Schrift.hpp"

#include <cmath>
#include <utility>
#include <vector>

namespace kartenwirt {

namespace {

// The card and its print, in sheet pixels (the game shows them at 0.7).
constexpr float kB = static_cast<float>(kKarteBreite);
constexpr float kH = static_cast<float>(kKarteHoehe);
constexpr float kEckradius = 9.f;    // rounded corners, see-through outside
constexpr float kKante = 1.3f;       // the thin grey edge that keeps a card apart on the felt
constexpr unsigned kZehnAbstand = 1; // gap between the digits of "10"
constexpr float kPipGroesse = 25.f;  // height of a suit on the number cards
constexpr float kAssGroesse = 66.f;  // the ace's one big suit
const Punkt kMitte{kB / 2.f, kH / 2.f};

// Pip grid of the number cards: three columns, rows from kPipOben to kPipUnten.
constexpr float kPipLinks = 43.f;
constexpr float kPipRechts = kB - 43.f;
constexpr float kPipOben = 35.f;
constexpr float kPipUnten = kH - 35.f;

// The frame of the court cards' picture, clear of the corner indices.
const Bereich kBildRahmen{29.f, 13.f, kB - 29.f, kH - 13.f};

const Farbe kPapier = rgb(251, 249, 242);
const Farbe kKantenFarbe = rgb(140, 134, 122);
const Farbe kRot = rgb(204, 22, 34);
const Farbe kSchwarz = rgb(24, 24, 30);
const Farbe kGold = rgb(222, 170, 52);
const Farbe kGoldDunkel = rgb(150, 100, 25);
const Farbe kHaut = rgb(247, 214, 178);
const Farbe kTuschLinie = rgb(40, 30, 30);

Bereich ganzeKarte() {
    return Bereich{0.f, 0.f, kB, kH};
}

Form kartenForm() {
    return rechteck(ganzeKarte(), kEckradius);
}

// The four suits as figures one unit tall, centred on the origin, point or stem down.
std::vector<Figur> herz() {
    return {
        kreisFigur({-0.245f, -0.2f}, 0.262f), kreisFigur({0.245f, -0.2f}, 0.262f),
        vieleckFigur(
            {{-0.49f, -0.14f}, {-0.3f, 0.12f}, {0.f, 0.5f}, {0.3f, 0.12f}, {0.49f, -0.14f}, {0.f, -0.2f}})};
}

std::vector<Figur> karo() {
    // Sides bowed in a little, as on printed cards.
    std::vector<Punkt> ecken;
    const Punkt spitzen[4] = {{0.f, -0.5f}, {0.38f, 0.f}, {0.f, 0.5f}, {-0.38f, 0.f}};
    for (int s = 0; s < 4; ++s) {
        const Punkt a = spitzen[s];
        const Punkt b = spitzen[(s + 1) % 4];
        for (int i = 0; i < 8; ++i) {
            const float t = i / 8.f;
            const float bauch = 0.045f * std::sin(3.14159265f * t);
            ecken.push_back(Punkt{a.x + (b.x - a.x) * t - bauch * (a.x + b.x),
                                  a.y + (b.y - a.y) * t - bauch * (a.y + b.y)});
        }
    }
    return {vieleckFigur(ecken)};
}

Figur fuss(float breite) {
    // The flared stem of Pik and Kreuz.
    return vieleckFigur(
        {{-0.035f, 0.05f}, {0.035f, 0.05f}, {0.06f, 0.3f}, {breite, 0.5f}, {-breite, 0.5f}, {-0.06f, 0.3f}});
}

std::vector<Figur> pik() {
    return {kreisFigur({-0.24f, 0.08f}, 0.24f), kreisFigur({0.24f, 0.08f}, 0.24f),
            vieleckFigur(
                {{-0.47f, 0.02f}, {-0.3f, -0.2f}, {0.f, -0.5f}, {0.3f, -0.2f}, {0.47f, 0.02f}, {0.f, 0.1f}}),
            fuss(0.2f)};
}

std::vector<Figur> kreuz() {
    return {kreisFigur({0.f, -0.25f}, 0.215f), kreisFigur({-0.25f, 0.07f}, 0.215f),
            kreisFigur({0.25f, 0.07f}, 0.215f), kreisFigur({0.f, -0.02f}, 0.13f), fuss(0.19f)};
}

} // namespace

std::vector<Figur> farbzeichenTeile(int farbe) {
    switch (farbe) {
    case 0:
        return kreuz();
    case 1:
        return pik();
    case 2:
        return herz();
    default:
        return karo();
    }
}

const Schrift& indexSchrift() {
    static const Schrift schrift(kSchriftSchmalFett);
    return schrift;
}

Form farbzeichen(int farbe) {
    return vereinigt(farbzeichenTeile(farbe));
}

namespace {

Farbe tinte(int farbe) {
    return farbe >= 2 ? kRot : kSchwarz;
}

// One suit sign of height groesse centred at p; upside down in the lower half of a card.
Form zeichenBei(int farbe, Punkt p, float groesse, bool gestuerzt) {
    return bewegt(farbzeichen(farbe), groesse, gestuerzt ? 180.f : 0.f, p);
}

const char* rangText(int rang) {
    static const char* texte[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "D", "K"};
    return texte[rang - 1];
}

void papier(Leinwand& bild, std::uint32_t saat) {
    const Rauschen fasern(saat);
    bild.fuellen(kartenForm(), [&fasern](Punkt p) {
        const float n = fasern.schichten(p.x * 0.35f, p.y * 0.35f, 3) - 0.5f;
        return heller(kPapier, 1.f + 0.025f * n);
    });
}

void kante(Leinwand& bild) {
    bild.fuellen(umriss(rechteck(Bereich{0.7f, 0.7f, kB - 0.7f, kH - 0.7f}, kEckradius - 0.7f), kKante),
                 kKantenFarbe, 0.9f);
}

// Rank and small suit in the top-left corner, and the same turned round in the bottom-right.
void eckIndex(Leinwand& bild, int rang, int farbe) {
    Leinwand ecke(30, 64);
    Leinwand text = indexSchrift().zeile(rangText(rang), kIndexGroesse, tinte(farbe));
    if (rang == 10) {
        // "10" is wider than the corner column: its digits are set closer together
        // instead of making it smaller than the other ranks.
        const Leinwand eins = indexSchrift().zeile("1", kIndexGroesse, tinte(farbe));
        const Leinwand null = indexSchrift().zeile("0", kIndexGroesse, tinte(farbe));
        text = Leinwand(eins.breite() + null.breite() + kZehnAbstand, null.hoehe());
        text.auflegen(eins, 0, static_cast<int>(null.hoehe() - eins.hoehe()));
        text.auflegen(null, static_cast<int>(eins.breite() + kZehnAbstand), 0);
    }
    const int x = static_cast<int>(std::lround(kIndexMitteX - text.breite() / 2.f));
    ecke.auflegen(text, x, static_cast<int>(kIndexOben));
    const float zeichenOben = kIndexOben + text.hoehe() + kIndexAbstand;
    ecke.fuellen(
        zeichenBei(farbe, {kIndexMitteX, zeichenOben + kIndexFarbeGroesse / 2.f}, kIndexFarbeGroesse, false),
        tinte(farbe));
    bild.auflegen(ecke, 0, 0);
    bild.auflegen(ecke, static_cast<int>(kKarteBreite) - 30, static_cast<int>(kKarteHoehe) - 64, true);
}

// Pip places of the number cards, as (column 0..2, row 0..1 from top to bottom).
std::vector<std::pair<int, float>> pipPlaetze(int rang) {
    const float d = 1.f / 3.f;
    switch (rang) {
    case 2:
        return {{1, 0.f}, {1, 1.f}};
    case 3:
        return {{1, 0.f}, {1, 0.5f}, {1, 1.f}};
    case 4:
        return {{0, 0.f}, {2, 0.f}, {0, 1.f}, {2, 1.f}};
    case 5:
        return {{0, 0.f}, {2, 0.f}, {1, 0.5f}, {0, 1.f}, {2, 1.f}};
    case 6:
        return {{0, 0.f}, {2, 0.f}, {0, 0.5f}, {2, 0.5f}, {0, 1.f}, {2, 1.f}};
    case 7:
        return {{0, 0.f}, {2, 0.f}, {1, 0.25f}, {0, 0.5f}, {2, 0.5f}, {0, 1.f}, {2, 1.f}};
    case 8:
        return {{0, 0.f}, {2, 0.f}, {1, 0.25f}, {0, 0.5f}, {2, 0.5f}, {1, 0.75f}, {0, 1.f}, {2, 1.f}};
    case 9:
        return {{0, 0.f}, {2, 0.f}, {0, d}, {2, d}, {1, 0.5f}, {0, 2 * d}, {2, 2 * d}, {0, 1.f}, {2, 1.f}};
    default:
        return {{0, 0.f},   {2, 0.f},   {1, d / 2},       {0, d},   {2, d},
                {0, 2 * d}, {2, 2 * d}, {1, 1.f - d / 2}, {0, 1.f}, {2, 1.f}};
    }
}

void pips(Leinwand& bild, int rang, int farbe) {
    const float spalten[3] = {kPipLinks, kMitte.x, kPipRechts};
    for (const auto& [spalte, reihe] : pipPlaetze(rang)) {
        const Punkt p{spalten[spalte], kPipOben + (kPipUnten - kPipOben) * reihe};
        bild.fuellen(zeichenBei(farbe, p, kPipGroesse, reihe > 0.5f), tinte(farbe));
    }
}

void ass(Leinwand& bild, int farbe) {
    // One big suit inside a fine double ring with small dots, like the ace of a good deck.
    const Farbe t = tinte(farbe);
    bild.fuellen(ring(kMitte, 43.f, 44.2f), t, 0.7f);
    bild.fuellen(ring(kMitte, 39.5f, 40.2f), t, 0.5f);
    for (int i = 0; i < 24; ++i) {
        const float w = i * 3.14159265f / 12.f;
        bild.fuellen(kreis({kMitte.x + 47.5f * std::sin(w), kMitte.y - 47.5f * std::cos(w)}, 1.3f), t, 0.7f);
    }
    bild.fuellen(zeichenBei(farbe, kMitte, kAssGroesse, false), t);
    // A light glint on the big sign so it does not look flat.
    bild.fuellen(schnitt(zeichenBei(farbe, kMitte, kAssGroesse, false),
                         ellipse({kMitte.x - 10.f, kMitte.y - 14.f}, 9.f, 6.f)),
                 rgb(255, 255, 255), 0.18f);
}

// A court card's figure: the upper half, painted again upside down for the lower half.
// Parts with an outline get a thin ink line round them, as printed court cards have.
struct Teil {
    Form form;
    Farbe farbe;
    bool umrandet = true;
};

// A crown of n points between x0 and x1, its band at unten, its points up to spitze.
Form krone(float x0, float x1, float unten, float band, float spitze, int zacken) {
    std::vector<Punkt> ecken{{x0, unten}, {x1, unten}};
    for (int i = 0; i <= zacken * 2; ++i) {
        const float x = x1 + (x0 - x1) * i / (zacken * 2.f);
        ecken.push_back({x, i % 2 ? band : spitze}); // from the right point to the left
    }
    return vieleck(ecken);
}

std::vector<Teil> figur(int rang, int farbe) {
    // Clothes by rank, not by suit, as on real court cards; the suit's own colour shows
    // in the trim, so red and black cards still look different.
    const Farbe gewand = rang == 13 ? rgb(176, 32, 44) : rang == 12 ? rgb(42, 74, 156) : rgb(36, 116, 74);
    const Farbe futter = rang == 13 ? rgb(42, 74, 156) : rang == 12 ? rgb(176, 32, 44) : rgb(226, 176, 56);
    const Farbe besatz = farbe >= 2 ? kRot : rgb(30, 30, 40);
    const Farbe haar = rang == 13 ? rgb(130, 120, 110) : rang == 12 ? rgb(160, 96, 40) : rgb(110, 70, 35);
    const float mx = kMitte.x;
    const float kopfY = 50.f;
    std::vector<Teil> t;
    // Hair behind the head: long for the queen, short at the sides for the men.
    if (rang == 12)
        t.push_back({vereinigung(ellipse({mx, kopfY + 3.f}, 14.f, 16.f),
                                 rechteck(Bereich{mx - 14.f, kopfY, mx + 14.f, 80.f}, 6.f)),
                     haar});
    else
        t.push_back({ellipse({mx, kopfY + 1.f}, 13.f, 13.5f), haar});
    // Robe with round shoulders, down past the middle line (the lower figure's robe
    // meets it there).
    const Form robe = vereinigung(
        {rechteck(Bereich{mx - 29.f, 80.f, mx + 29.f, 112.f}, 4.f), ellipse({mx - 18.f, 80.f}, 12.f, 9.f),
         ellipse({mx + 18.f, 80.f}, 12.f, 9.f), rechteck(Bereich{mx - 18.f, 71.f, mx + 18.f, 90.f})});
    t.push_back({robe, gewand});
    // The front panel with gold buttons.
    t.push_back(
        {vieleck({{mx - 10.f, 112.f}, {mx - 6.f, 73.f}, {mx + 6.f, 73.f}, {mx + 10.f, 112.f}}), futter});
    for (float y : {82.f, 90.f, 98.f})
        t.push_back({kreis({mx, y}, 1.6f), kGold, false});
    // Neck and face with a little colour in the cheeks.
    t.push_back({rechteck(Bereich{mx - 4.f, kopfY + 8.f, mx + 4.f, 73.f}), kHaut});
    t.push_back({ellipse({mx, kopfY}, 10.f, 12.f), kHaut});
    t.push_back({kreis({mx - 6.f, kopfY + 4.f}, 2.2f), rgb(240, 160, 150), false});
    t.push_back({kreis({mx + 6.f, kopfY + 4.f}, 2.2f), rgb(240, 160, 150), false});
    t.push_back({kreis({mx - 3.8f, kopfY - 1.f}, 1.3f), kTuschLinie, false});
    t.push_back({kreis({mx + 3.8f, kopfY - 1.f}, 1.3f), kTuschLinie, false});
    t.push_back({strich({mx - 4.f, kopfY - 4.5f}, {mx - 2.f, kopfY - 5.f}, 0.9f), kTuschLinie, false});
    t.push_back({strich({mx + 4.f, kopfY - 4.5f}, {mx + 2.f, kopfY - 5.f}, 0.9f), kTuschLinie, false});
    t.push_back(
        {strich({mx - 2.5f, kopfY + 6.5f}, {mx + 2.5f, kopfY + 6.5f}, 1.2f), rgb(180, 60, 60), false});
    // Sleeves and hands; what each one holds follows.
    const Punkt handL{mx - 13.f, 91.f};
    const Punkt handR{mx + 13.f, 91.f};
    t.push_back({strich({mx - 21.f, 80.f}, handL, 10.f), heller(gewand, 0.8f)});
    t.push_back({strich({mx + 21.f, 80.f}, handR, 10.f), heller(gewand, 0.8f)});
    if (rang == 13) {
        // The king: grey beard, ermine collar, a crown of five points, a sceptre.
        t.push_back({vieleck({{mx - 9.5f, kopfY + 3.f},
                              {mx + 9.5f, kopfY + 3.f},
                              {mx + 8.f, kopfY + 13.f},
                              {mx, kopfY + 20.f},
                              {mx - 8.f, kopfY + 13.f}}),
                     haar});
        t.push_back(
            {strich({mx - 2.5f, kopfY + 6.f}, {mx + 2.5f, kopfY + 6.f}, 1.2f), rgb(180, 60, 60), false});
        t.push_back({strich({mx - 20.f, 74.f}, {mx - 9.f, 72.f}, 6.f), rgb(250, 250, 245)});
        t.push_back({strich({mx + 20.f, 74.f}, {mx + 9.f, 72.f}, 6.f), rgb(250, 250, 245)});
        for (float x : {-18.f, -13.f, 13.f, 18.f})
            t.push_back({rechteck(Bereich{mx + x - 0.7f, 72.f, mx + x + 0.7f, 75.f}), kSchwarz, false});
        t.push_back({krone(mx - 12.f, mx + 12.f, kopfY - 9.f, kopfY - 17.f, kopfY - 26.f, 3), kGold});
        for (float x : {-12.f, 0.f, 12.f})
            t.push_back({kreis({mx + x, kopfY - 26.f}, 1.8f), kGold});
        t.push_back({kreis({mx, kopfY - 13.f}, 2.2f), besatz, false});
        t.push_back({strich({handR.x + 1.f, 111.f}, {handR.x + 8.f, 62.f}, 2.6f), kGoldDunkel});
        t.push_back({kreis({handR.x + 8.5f, 59.f}, 4.f), kGold});
        t.push_back({kreis({handR.x + 8.5f, 59.f}, 1.5f), besatz, false});
    } else if (rang == 12) {
        // The queen: a small crown, a gold necklace and a flower in her hand.
        t.push_back({krone(mx - 9.f, mx + 9.f, kopfY - 9.f, kopfY - 14.f, kopfY - 20.f, 2), kGold});
        t.push_back({kreis({mx, kopfY - 20.f}, 2.f), besatz, false});
        for (int i = -3; i <= 3; ++i)
            t.push_back({kreis({mx + i * 2.6f, 74.f + 0.25f * i * i}, 1.2f), kGold, false});
        t.push_back({strich(handL, {handL.x - 4.f, 70.f}, 1.6f), rgb(40, 120, 50), false});
        for (int i = 0; i < 5; ++i) {
            const float w = i * 1.2566f;
            t.push_back(
                {kreis({handL.x - 4.f + 3.6f * std::sin(w), 66.f - 3.6f * std::cos(w)}, 2.6f), besatz});
        }
        t.push_back({kreis({handL.x - 4.f, 66.f}, 1.8f), kGold, false});
    } else {
        // The jack: a cap with a white feather, and a halberd on the side away from the suit.
        t.push_back(
            {vieleck({{mx + 3.f, kopfY - 14.f}, {mx + 11.f, kopfY - 28.f}, {mx + 12.f, kopfY - 13.f}}),
             rgb(245, 245, 240)});
        t.push_back({vereinigung(ellipse({mx - 2.f, kopfY - 10.f}, 15.f, 5.5f),
                                 ellipse({mx + 1.f, kopfY - 13.f}, 10.f, 6.f)),
                     besatz});
        t.push_back({strich({handL.x - 4.f, 111.f}, {handL.x - 4.f, 36.f}, 2.4f), rgb(120, 80, 40)});
        t.push_back({vieleck({{handL.x - 4.f, 25.f},
                              {handL.x + 1.f, 37.f},
                              {handL.x - 4.f, 41.f},
                              {handL.x - 9.f, 37.f}}),
                     rgb(196, 200, 210)});
    }
    t.push_back({kreis(handL, 3.8f), kHaut});
    t.push_back({kreis(handR, 3.8f), kHaut});
    return t;
}

void bildkarte(Leinwand& bild, int rang, int farbe) {
    const Form rahmen = rechteck(kBildRahmen, 3.f);
    // A pale ground in a tint of the suit's colour with a fine lattice, like the printed
    // background of a court card.
    const Farbe grund = farbe >= 2 ? rgb(250, 234, 224) : rgb(232, 236, 246);
    bild.fuellen(rahmen, [&grund, farbe](Punkt p) {
        const float u = std::fmod(p.x + p.y + 400.f, 6.f);
        const float v = std::fmod(p.x - p.y + 400.f, 6.f);
        const float linie = std::clamp(1.f - std::min(std::min(u, 6.f - u), std::min(v, 6.f - v)), 0.f, 1.f);
        return mischen(grund, farbe >= 2 ? rgb(240, 200, 190) : rgb(200, 208, 228), 0.5f * linie);
    });
    const Form obereHaelfte =
        schnitt(rahmen, rechteck(Bereich{kBildRahmen.links, kBildRahmen.oben, kBildRahmen.rechts, kMitte.y}));
    for (const Teil& t : figur(rang, farbe)) {
        const Form oben = schnitt(t.form, obereHaelfte);
        for (const Form& f : {oben, gestuerzt(oben, kMitte)}) {
            bild.fuellen(f, t.farbe);
            if (t.umrandet)
                bild.fuellen(schnitt(umriss(f, 0.9f), rahmen), kTuschLinie, 0.75f);
        }
    }
    bild.fuellen(strich({kBildRahmen.links, kMitte.y}, {kBildRahmen.rechts, kMitte.y}, 1.2f), tinte(farbe),
                 0.8f);
    // The suit beside each head, so the picture alone tells the suit.
    bild.fuellen(zeichenBei(farbe, {kBildRahmen.rechts - 10.f, kBildRahmen.oben + 12.f}, 14.f, false),
                 tinte(farbe));
    bild.fuellen(zeichenBei(farbe, {kBildRahmen.links + 10.f, kBildRahmen.unten - 12.f}, 14.f, true),
                 tinte(farbe));
    bild.fuellen(umriss(rahmen, 1.4f), tinte(farbe));
}

} // namespace

Leinwand karte(int rang, int farbe) {
    Leinwand bild(kKarteBreite, kKarteHoehe);
    papier(bild, 1000u + static_cast<std::uint32_t>(13 * farbe + rang));
    if (rang == 1)
        ass(bild, farbe);
    else if (rang <= 10)
        pips(bild, rang, farbe);
    else
        bildkarte(bild, rang, farbe);
    eckIndex(bild, rang, farbe);
    kante(bild);
    bild.zuschneiden(kartenForm());
    return bild;
}

Leinwand rueckseite() {
    Leinwand bild(kKarteBreite, kKarteHoehe);
    papier(bild, 77u);
    const Bereich innen{6.f, 6.f, kB - 6.f, kH - 6.f};
    const Form feld = rechteck(innen, 5.f);
    const Farbe dunkel = rgb(110, 18, 32);
    const Farbe hell = rgb(165, 38, 52);
    // A lattice of diamonds: two sets of diagonal lines, each a fine gold-ish stripe on
    // the dark red, with a dot in every diamond.
    bild.fuellen(feld, [&](Punkt p) {
        const float u = (p.x - kMitte.x) + (p.y - kMitte.y) * 0.6f;
        const float v = (p.x - kMitte.x) - (p.y - kMitte.y) * 0.6f;
        constexpr float kMasche = 12.f;
        auto naheLinie = [](float w, float m) {
            const float f = w / m - std::floor(w / m);
            return std::min(f, 1.f - f) * m;
        };
        const float linie = std::min(naheLinie(u, kMasche), naheLinie(v, kMasche));
        const float aufLinie = std::clamp(1.4f - linie, 0.f, 1.f);
        const float mu = naheLinie(u + kMasche / 2.f, kMasche);
        const float mv = naheLinie(v + kMasche / 2.f, kMasche);
        const float punkt = std::clamp(2.2f - std::sqrt(mu * mu + mv * mv), 0.f, 1.f);
        Farbe c = mischen(dunkel, hell, 0.35f + 0.3f * (1.f - std::abs(p.y - kMitte.y) / (kH / 2.f)));
        c = mischen(c, rgb(232, 190, 120), aufLinie * 0.55f);
        return mischen(c, rgb(240, 205, 140), punkt * 0.6f);
    });
    // Frames: a gold line inside the white margin and another a little further in.
    bild.fuellen(umriss(feld, 1.2f), rgb(200, 150, 70));
    bild.fuellen(umriss(rechteck(Bereich{11.f, 11.f, kB - 11.f, kH - 11.f}, 3.f), 1.f), rgb(235, 200, 130),
                 0.9f);
    // The medallion in the middle: a dark oval with a gold rim and the house's monogram.
    const Form oval = ellipse(kMitte, 30.f, 40.f);
    bild.fuellen(aufgeblasen(oval, 4.f), dunkel);
    bild.fuellen(oval, rgb(90, 14, 26));
    bild.fuellen(umriss(oval, 1.6f), rgb(225, 180, 100));
    bild.fuellen(umriss(aufgeblasen(oval, 4.f), 1.f), rgb(225, 180, 100), 0.7f);
    for (int farbe = 0; farbe < 4; ++farbe) {
        const float w = farbe * 3.14159265f / 2.f;
        const Punkt p{kMitte.x + 19.f * std::sin(w), kMitte.y - 26.f * std::cos(w)};
        bild.fuellen(zeichenBei(farbe, p, 13.f, false), rgb(235, 200, 130));
    }
    const Leinwand monogramm = indexSchrift().zeile("K", 30, rgb(240, 210, 150));
    bild.auflegen(monogramm, static_cast<int>(std::lround(kMitte.x - monogramm.breite() / 2.f)),
                  static_cast<int>(std::lround(kMitte.y - monogramm.hoehe() / 2.f)));
    kante(bild);
    bild.zuschneiden(kartenForm());
    return bild;
}

Leinwand kartensatz() {
    Leinwand bild(kKarteBreite * kSpalten, kKarteHoehe * kReihen);
    for (unsigned farbe = 0; farbe < kReihen; ++farbe)
        for (unsigned rang = 1; rang <= kSpalten; ++rang)
            bild.auflegen(karte(static_cast<int>(rang), static_cast<int>(farbe)),
                          static_cast<int>((rang - 1) * kKarteBreite), static_cast<int>(farbe * kKarteHoehe));
    return bild;
}

bool bilderErzeugen(const std::string& datenOrdner) {
    const std::string ordner = datenOrdner + "/Kartenwirt/Grafik";
    return ordnerAnlegen(ordner) && tisch().speichern(ordner + "/Hintergrund.png") &&
           rueckseite().speichern(ordner + "/KarteHinten.png") &&
           kartensatz().speichern(ordner + "/Kartensatz.png");
}

} // namespace kartenwirt
