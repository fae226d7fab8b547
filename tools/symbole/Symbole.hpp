#pragma once

#include "Leinwand.hpp"

#include <string>

// The games' icons for the desktop menu, square, on a transparent ground, each composed of its
// game's own pictures (cards, bricks, stones, paddles, balls; the trainer's boxes), laid out at
// each size, and a scalable twin in SVG in which the same pieces are drawn as vector shapes.
namespace symbole {

// The games in the order of the collection, and the sizes a desktop asks for.
inline const char* const kSpiele[] = {"Kartenwirt", "Mauerball", "Wabenfall", "Prallduell", "Zeigerkunst"};
constexpr unsigned kGroessen[] = {48, 64, 128, 256};

// The icon of one game (a name from kSpiele) at groesse × groesse pixels; an empty picture
// for a name it does not know.
Leinwand symbol(const std::string& spiel, unsigned groesse);

// The scalable icon of one game: an SVG document of 256 x 256 units.
std::string vektorSymbol(const std::string& spiel);

// Writes <Daten folder>/Symbole/<Spiel>-<groesse>.png for every game and size, and
// <Spiel>.svg for every game.
bool symboleErzeugen(const std::string& datenOrdner);

} // namespace symbole
