#pragma once

#include "Leinwand.hpp"

#include <string>

// The duel's pictures: the court, the paddle (drawn as the right one; the game mirrors it for
// the left), the ball and the four power-up tiles.
namespace prallduell {

constexpr unsigned kFeldBreite = 800;
constexpr unsigned kFeldHoehe = 600;
constexpr unsigned kSchlaegerBreite = 16;
constexpr unsigned kSchlaegerHoehe = 90;
constexpr unsigned kBallGroesse = 20; // the picture; the ball inside leaves a clear rim
constexpr unsigned kKachel = 40;      // a power-up tile

Leinwand hintergrund();
// The paddle and the ball at faktor times their size, for the desktop icon.
Leinwand schlaeger(unsigned faktor = 1);
Leinwand ball(unsigned faktor = 1);
// kind 0 jam (a clamp with a lock), 1 reversal (a turning arrow), 2 slow (a snail),
// 3 fast (a lightning bolt).
Leinwand powerup(int art);

bool bilderErzeugen(const std::string& datenOrdner);

} // namespace prallduell
