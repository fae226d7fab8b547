#include "Einsatz.hpp"

#include "Geld.hpp"
#include "Nachrichten.hpp"
#include "Spielstand.hpp"
#include "Spieltisch.hpp"

#include <cmath>

namespace kartenwirt {

namespace {
constexpr float MinimumStake = 0.5f; // euros; also taken from an empty or negative wallet
constexpr float CentsPerEuro = 100.f;
constexpr int OpeningCards = 3; // player, Compi, player
} // namespace

float stakeFor(float wallet, int level) {
    // Whole cents, the fraction of a cent cut off.
    const float share = wallet / static_cast<float>(level + 1);
    const float amount = std::trunc(share * CentsPerEuro) / CentsPerEuro;
    return amount <= MinimumStake ? MinimumStake : amount;
}

void startGame(Spieltisch& table, int level) {
    stake = stakeFor(wallet, level);
    wallet = wallet - stake;
    appendLog("Neues Spiel gestartet. Einsatz: " + formatMoney(stake));
    gameState = PlayerTurn;
    for (int i = 0; i < OpeningCards; ++i)
        table.dealCard();
}

} // namespace kartenwirt
