#pragma once

#include "Klang.hpp"
#include "Leinwand.hpp"

#include <string>
#include <vector>

// The brick game's pictures, sounds and levels.
namespace mauerball {

constexpr unsigned kFensterBreite = 1024;
constexpr unsigned kFensterHoehe = 768;
constexpr unsigned kSteinBreite = 42; // within the grid's pitch of 46 x 34, with a gap
constexpr unsigned kSteinHoehe = 30;
constexpr unsigned kBallGroesse = 18;    // square, the ball round inside it
constexpr unsigned kSchlaegerDicke = 14; // the paddle stands upright: thickness x length
constexpr unsigned kSchlaegerLaenge = 100;
constexpr unsigned kAbtastrate = 44100;

Leinwand hintergrund();
// art: 'F', 'P' or 'N'. The pieces at faktor times their size, for the desktop icon.
Leinwand stein(char art, unsigned faktor = 1);
Leinwand ball(unsigned faktor = 1);
Leinwand schlaeger(unsigned faktor = 1);

Tonspur wandKlang();
Tonspur schlaegerKlang();
Tonspur verschwindenKlang();

// A level as it is written: its name (for the reader of this code) and fifteen lines of
// fifteen cells.
struct Level {
    std::string name;
    std::vector<std::string> zeilen;
};
const std::vector<Level>& level();
std::string levelText(const Level& level);

bool bilderErzeugen(const std::string& datenOrdner);
bool klangErzeugen(const std::string& datenOrdner);
bool levelSchreiben(const std::string& datenOrdner);

} // namespace mauerball
