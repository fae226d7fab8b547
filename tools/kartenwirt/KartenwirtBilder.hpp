#pragma once

#include "Figur.hpp"
#include "Leinwand.hpp"
#include "Schrift.hpp"

#include <string>

// The card game's pictures: the pub table, the card back and the sheet of 52 faces.
namespace kartenwirt {

constexpr unsigned kKarteBreite = 122; // one card, in the sheet and as the back
constexpr unsigned kKarteHoehe = 202;
constexpr unsigned kSpalten = 13; // ranks: ace, 2..10, jack, queen, king
constexpr unsigned kReihen = 4;   // suits: 0 Kreuz, 1 Pik, 2 Herz, 3 Karo
// The corner index: the rank in the index letters, its picture centred on kIndexMitteX with its
// top at kIndexOben, the small suit kIndexAbstand below it; turned round in the opposite corner.
constexpr unsigned kIndexGroesse = 34;     // em size of the corner rank, pixels
constexpr float kIndexMitteX = 14.5f;      // centre of the corner column
constexpr float kIndexOben = 7.f;          // top of the corner rank
constexpr float kIndexAbstand = 5.f;       // between the rank and the small suit
constexpr float kIndexFarbeGroesse = 17.f; // height of the small suit under the rank
const Schrift& indexSchrift();
constexpr unsigned kTischBreite = 800;
constexpr unsigned kTischHoehe = 600;

Leinwand tisch();
Leinwand rueckseite();
// rang 1..13 (ace .. king), farbe 0..3 as the rows above.
Leinwand karte(int rang, int farbe);
Leinwand kartensatz();
// A suit sign one unit tall, centred on the origin (0 Kreuz, 1 Pik, 2 Herz, 3 Karo); the
// collection's icon shows it too.
Form farbzeichen(int farbe);
// The same sign as the figures it is made of.
std::vector<Figur> farbzeichenTeile(int farbe);

bool bilderErzeugen(const std::string& datenOrdner);

} // namespace kartenwirt
