#pragma once

namespace kartenwirt {

class Spieltisch;

// The stake levels of the three buttons: a half, a third or a quarter of the wallet.
constexpr int RiskyStake = 1;
constexpr int HighStake = 2;
constexpr int NormalStake = 3;

// The money at stake for a level: the wallet's share in whole cents, never below 50 cents.
float stakeFor(float wallet, int level);

// Starts a deal: takes the stake from the wallet, says so in the log and deals two cards to
// the player and one to Compi.
void startGame(Spieltisch& table, int level);

} // namespace kartenwirt
