#pragma once

#include "Klang.hpp"

#include <string>

// The duel's sounds. Each side has its own: what happens at the left paddle or the left
// wall sounds from the left, so two players at one keyboard hear whose it was.
namespace prallduell {

constexpr unsigned kAbtastrate = 44100; // stereo, 16 bit
constexpr float kSeite = 0.75f;         // how far a side's sound leans to its side (1: only there)

// Where a sound comes from.
enum class Seite { Links, Mitte, Rechts };

Tonspur tock(Seite seite); // the top or bottom wall (middle), a back wall (a side): a wooden knock
Tonspur tick(Seite seite); // a return with the paddle: a bright, short click
Tonspur ting(Seite seite); // a jammed paddle comes free: a small bell
Tonspur dong();            // a power-up is collected: a round gong

bool klangErzeugen(const std::string& datenOrdner);

} // namespace prallduell
