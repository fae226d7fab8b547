#pragma once

#include "Leinwand.hpp"

#include <string>

// The games' icons for the desktop menu, square, on a transparent ground. Each is drawn as
// shapes at its own size, so the small ones are as sharp as the big ones.
namespace symbole {

// The games in the order of the collection, and the sizes a desktop asks for.
inline const char* const kSpiele[] = {"Kartenwirt", "Mauerball", "Wabenfall", "Prallduell", "Zeigerkunst"};
constexpr unsigned kGroessen[] = {48, 64, 128, 256};

// The icon of one game (a name from kSpiele) at groesse × groesse pixels; an empty picture
// for a name it does not know.
Leinwand symbol(const std::string& spiel, unsigned groesse);

// Writes <Daten folder>/Symbole/<Spiel>-<groesse>.png for every game and size.
bool symboleErzeugen(const std::string& datenOrdner);

} // namespace symbole
