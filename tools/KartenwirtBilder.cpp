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
constexpr float kEckradius = 9.f;          // rounded corners, see-through outside
constexpr float kKante = 1.3f;             // the thin grey edge that keeps a card apart on the felt
constexpr unsigned kIndexGroesse = 34;     // em size of the corner rank, pixels
constexpr unsigned kZehnAbstand = 1;       // gap between the digits of "10"
constexpr float kIndexMitteX = 14.5f;      // centre of the corner column
constexpr float kIndexOben = 7.f;          // top of the corner rank
constexpr float kIndexFarbeGroesse = 17.f; // height of the small suit under the rank
constexpr float kPipGroesse = 25.f;        // height of a suit on the number cards
constexpr float kAssGroesse = 66.f;        // the ace's one big suit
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

const Schrift& indexSchrift() {
    static const Schrift schrift(kSchriftSchmalFett);
    return schrift;
}

Bereich ganzeKarte() {
    return Bereich{0.f, 0.f, kB, kH};
}

Form kartenForm() {
    return rechteck(ganzeKarte(), kEckradius);
}

// The four suits as shapes one unit tall, centred on the origin, point or stem down.
Form herz() {
    return vereinigung(
        {kreis({-0.245f, -0.2f}, 0.262f), kreis({0.245f, -0.2f}, 0.262f),
         vieleck(
             {{-0.49f, -0.14f}, {-0.3f, 0.12f}, {0.f, 0.5f}, {0.3f, 0.12f}, {0.49f, -0.14f}, {0.f, -0.2f}})});
}

Form karo() {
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
    return vieleck(ecken);
}

Form fuss(float breite) {
    // The flared stem of Pik and Kreuz.
    return vieleck(
        {{-0.035f, 0.05f}, {0.035f, 0.05f}, {0.06f, 0.3f}, {breite, 0.5f}, {-breite, 0.5f}, {-0.06f, 0.3f}});
}

Form pik() {
    return vereinigung(
        {kreis({-0.24f, 0.08f}, 0.24f), kreis({0.24f, 0.08f}, 0.24f),
         vieleck({{-0.47f, 0.02f}, {-0.3f, -0.2f}, {0.f, -0.5f}, {0.3f, -0.2f}, {0.47f, 0.02f}, {0.f, 0.1f}}),
         fuss(0.2f)});
}

Form kreuz() {
    return vereinigung({kreis({0.f, -0.25f}, 0.215f), kreis({-0.25f, 0.07f}, 0.215f),
                        kreis({0.25f, 0.07f}, 0.215f), kreis({0.f, -0.02f}, 0.13f), fuss(0.19f)});
}

// Suit of a row of the sheet: 0 Kreuz, 1 Pik, 2 Herz, 3 Karo.
Form farbzeichen(int farbe) {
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
    const float zeichenOben = kIndexOben + text.hoehe() + 5.f;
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
struct Teil {
    Form form;
    Farbe farbe;
};

std::vector<Teil> figur(int rang, int farbe) {
    // Clothes by rank, not by suit, as on real court cards; the suit's own colour
    // appears in the trim, so red and black cards still look different.
    const Farbe gewand = rang == 13 ? rgb(168, 30, 42) : rang == 12 ? rgb(40, 70, 150) : rgb(35, 110, 70);
    const Farbe futter = rang == 13 ? rgb(40, 70, 150) : rang == 12 ? rgb(168, 30, 42) : rgb(222, 170, 52);
    const Farbe besatz = farbe >= 2 ? rgb(204, 22, 34) : rgb(30, 30, 40);
    const float mx = kMitte.x;
    const float kopfY = 52.f;
    std::vector<Teil> teile;
    // Shoulders and robe down to the middle line.
    teile.push_back({vieleck({{mx - 31.f, 101.f},
                              {mx - 29.f, 80.f},
                              {mx - 18.f, 69.f},
                              {mx + 18.f, 69.f},
                              {mx + 29.f, 80.f},
                              {mx + 31.f, 101.f}}),
                     gewand});
    // Lining showing down the front.
    teile.push_back(
        {vieleck({{mx - 9.f, 101.f}, {mx - 6.f, 72.f}, {mx + 6.f, 72.f}, {mx + 9.f, 101.f}}), futter});
    // Collar in the suit's colour.
    teile.push_back(
        {vieleck({{mx - 16.f, 70.f}, {mx + 16.f, 70.f}, {mx + 9.f, 78.f}, {mx, 74.f}, {mx - 9.f, 78.f}}),
         besatz});
    // Neck and face.
    teile.push_back({rechteck(Bereich{mx - 4.f, kopfY + 8.f, mx + 4.f, 71.f}), kHaut});
    if (rang == 12) // the queen's long hair behind her face
        teile.push_back({vereinigung(ellipse({mx, kopfY + 4.f}, 15.f, 17.f),
                                     rechteck(Bereich{mx - 15.f, kopfY, mx + 15.f, 76.f}, 6.f)),
                         rgb(150, 90, 40)});
    teile.push_back({ellipse({mx, kopfY}, 10.5f, 12.5f), kHaut});
    // Eyes and mouth.
    teile.push_back({kreis({mx - 4.f, kopfY - 1.f}, 1.3f), kTuschLinie});
    teile.push_back({kreis({mx + 4.f, kopfY - 1.f}, 1.3f), kTuschLinie});
    teile.push_back({strich({mx - 3.f, kopfY + 6.5f}, {mx + 3.f, kopfY + 6.5f}, 1.2f), rgb(170, 60, 60)});
    if (rang == 13) {
        // The king's beard and crown with five points.
        teile.push_back({vieleck({{mx - 10.f, kopfY + 3.f},
                                  {mx + 10.f, kopfY + 3.f},
                                  {mx + 8.f, kopfY + 14.f},
                                  {mx, kopfY + 21.f},
                                  {mx - 8.f, kopfY + 14.f}}),
                         rgb(120, 80, 45)});
        teile.push_back({strich({mx - 3.f, kopfY + 6.5f}, {mx + 3.f, kopfY + 6.5f}, 1.2f), rgb(170, 60, 60)});
        teile.push_back({vieleck({{mx - 13.f, kopfY - 9.f},
                                  {mx - 14.f, kopfY - 24.f},
                                  {mx - 7.f, kopfY - 16.f},
                                  {mx, kopfY - 27.f},
                                  {mx + 7.f, kopfY - 16.f},
                                  {mx + 14.f, kopfY - 24.f},
                                  {mx + 13.f, kopfY - 9.f}}),
                         kGold});
        for (float x : {-14.f, 0.f, 14.f})
            teile.push_back({kreis({mx + x, kopfY - (x == 0.f ? 27.f : 24.f)}, 2.2f), kGold});
        teile.push_back({kreis({mx, kopfY - 13.f}, 2.3f), besatz});
        // Sceptre across the robe.
        teile.push_back({strich({mx + 22.f, 100.f}, {mx + 27.f, 66.f}, 3.f), kGoldDunkel});
        teile.push_back({kreis({mx + 27.5f, 63.f}, 4.5f), kGold});
    } else if (rang == 12) {
        // The queen's small crown and a flower in her hand.
        teile.push_back({vieleck({{mx - 10.f, kopfY - 10.f},
                                  {mx - 10.f, kopfY - 19.f},
                                  {mx - 5.f, kopfY - 14.f},
                                  {mx, kopfY - 21.f},
                                  {mx + 5.f, kopfY - 14.f},
                                  {mx + 10.f, kopfY - 19.f},
                                  {mx + 10.f, kopfY - 10.f}}),
                         kGold});
        teile.push_back({kreis({mx, kopfY - 21.f}, 2.f), besatz});
        teile.push_back({strich({mx - 22.f, 100.f}, {mx - 20.f, 74.f}, 2.f), rgb(40, 120, 50)});
        for (int i = 0; i < 5; ++i) {
            const float w = i * 1.2566f;
            teile.push_back({kreis({mx - 20.f + 4.f * std::sin(w), 70.f - 4.f * std::cos(w)}, 2.8f), besatz});
        }
        teile.push_back({kreis({mx - 20.f, 70.f}, 2.f), kGold});
    } else {
        // The jack's cap with a feather, and his halberd on the side away from the suit.
        teile.push_back({vereinigung(ellipse({mx - 2.f, kopfY - 11.f}, 15.f, 6.f),
                                     ellipse({mx + 1.f, kopfY - 14.f}, 10.f, 6.f)),
                         besatz});
        teile.push_back(
            {vieleck({{mx - 6.f, kopfY - 15.f}, {mx - 22.f, kopfY - 30.f}, {mx - 12.f, kopfY - 13.f}}),
             rgb(240, 240, 235)});
        teile.push_back({strich({mx + 24.f, 101.f}, {mx + 24.f, 40.f}, 2.4f), rgb(120, 80, 40)});
        teile.push_back(
            {vieleck({{mx + 24.f, 31.f}, {mx + 30.f, 44.f}, {mx + 24.f, 48.f}, {mx + 19.f, 44.f}}),
             rgb(190, 195, 205)});
    }
    // Gold trim along the shoulders.
    teile.push_back({strich({mx - 29.f, 81.f}, {mx - 18.f, 70.f}, 2.2f), kGold});
    teile.push_back({strich({mx + 29.f, 81.f}, {mx + 18.f, 70.f}, 2.2f), kGold});
    return teile;
}

void bildkarte(Leinwand& bild, int rang, int farbe) {
    const Form rahmen = rechteck(kBildRahmen, 3.f);
    // A pale ground in the suit's colour, split by a diagonal like the two halves of
    // a double-headed card.
    const Farbe grund = farbe >= 2 ? rgb(250, 232, 222) : rgb(230, 234, 244);
    bild.fuellen(rahmen, grund);
    const Form obereHaelfte =
        schnitt(rahmen, rechteck(Bereich{kBildRahmen.links, kBildRahmen.oben, kBildRahmen.rechts, kMitte.y}));
    for (const Teil& t : figur(rang, farbe)) {
        bild.fuellen(schnitt(t.form, obereHaelfte), t.farbe);
        bild.fuellen(gestuerzt(schnitt(t.form, obereHaelfte), kMitte), t.farbe);
    }
    bild.fuellen(strich({kBildRahmen.links, kMitte.y}, {kBildRahmen.rechts, kMitte.y}, 1.2f), tinte(farbe),
                 0.8f);
    // The suit beside each head, so the picture alone tells the suit.
    bild.fuellen(zeichenBei(farbe, {kBildRahmen.links + 11.f, kBildRahmen.oben + 13.f}, 15.f, false),
                 tinte(farbe));
    bild.fuellen(zeichenBei(farbe, {kBildRahmen.rechts - 11.f, kBildRahmen.unten - 13.f}, 15.f, true),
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
