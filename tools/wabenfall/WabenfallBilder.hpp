#pragma once

#include "Figur.hpp"
#include "Form.hpp"
#include "Leinwand.hpp"

#include <string>

// The hexagonal battle's pictures: the winter night behind everything, the board with its
// 16 x 15 cells and its walls, and the five stones, each colour with a symbol of its own.
namespace wabenfall {

constexpr unsigned kSteinBreite = 28; // a pointy-top hexagon on the board's 28 x 24 pitch
constexpr unsigned kSteinHoehe = 32;
constexpr int kSpalten = 16;
constexpr int kReihen = 15;
constexpr int kRahmen = 2;                                  // the board picture's frame around the cells
constexpr unsigned kFeldBreite = 16 * 28 + 2 * kRahmen;     // 452
constexpr unsigned kFeldHoehe = 14 * 24 + 32 + 2 * kRahmen; // 372
constexpr unsigned kNachtBreite = 800;
constexpr unsigned kNachtHoehe = 600;
constexpr int kFarben = 5;

// The hexagon of one cell, its top-left corner at (x, y), shrunk by rand on every side.
Form sechseck(float x, float y, float rand = 0.f);
// Whether the board has a wall in this cell (column 15 of the even rows and the two wedges).
bool istWand(int spalte, int reihe);

// A stone at faktor times its size, for the desktop icon.
// A stone's colour and its symbol's colour.
Farbe steinFarbe(int farbe);
Farbe zeichenFarbe(int farbe);
// The symbol of a stone's colour as figures, centred at m (the stone's middle is (14, 16)).
std::vector<Figur> zeichenTeile(int farbe, Punkt m);

Leinwand stein(int farbe, unsigned faktor = 1);
// The board, at faktor times its size for the desktop icon.
Leinwand spielfeld(unsigned faktor = 1);
Leinwand nacht();

bool bilderErzeugen(const std::string& datenOrdner);

} // namespace wabenfall
