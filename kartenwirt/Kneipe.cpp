#include "Kneipe.hpp"

#include "Geld.hpp"
#include "Nachrichten.hpp"
#include "Random.hpp"
#include "Spielstand.hpp"

#include <algorithm>
#include <cmath>

using namespace kit;

namespace kartenwirt {

namespace {
constexpr float BeerSeconds = 90.f;       // a beer about every 80 to 100 seconds...
constexpr int BeerSpread = 10;            // ...drawn anew every frame
constexpr float BeerPrice = 2.f;          // euros
constexpr float CigaretteSeconds = 200.f; // the cigarettes run out after 170 to 230 seconds...
constexpr int CigaretteSpread = 30;       // ...drawn anew every frame
constexpr float CigarettePrice = 5.f;     // euros
constexpr int FindChance = 15;            // Random(0, 15) = 0: one walk in 16 finds a coin
constexpr int LossChance = 20000;         // Random(0, 20000) = 0: about once in six minutes
constexpr int SmallestLossCents = 50;
constexpr float CentsPerEuro = 100.f;
constexpr float MostCents = 2e9f; // a little below the largest int, and exact as a float

// The euro coins, smallest first.
constexpr float FoundAmounts[] = {0.01f, 0.02f, 0.05f, 0.10f, 0.20f, 0.50f, 1.00f, 2.00f};
constexpr int LastCoin = 7;
constexpr float LargestCoin = 2.f; // what a walk brings when the coin is not in the list

// Now and then the walk to the bar or to the machine brings a coin.
void maybeFindMoney(const char* where) {
    if (Random(0, FindChance) != 0)
        return;
    const float amount = foundAmount(Random(0, LastCoin));
    appendLog(std::string("Sie haben auf dem Weg zum ") + where + " Geld gefunden. (" + formatMoney(amount) +
              ")");
    wallet = wallet + amount;
}
} // namespace

float foundAmount(int index) {
    if (index < 0 || index > LastCoin)
        return LargestCoin;
    return FoundAmounts[index];
}

void orderBeer(float secondsSinceLastBeer) {
    if (!(secondsSinceLastBeer > BeerSeconds + static_cast<float>(Random(-BeerSpread, BeerSpread))))
        return;
    appendLog("Sie bestellen sich ein neues Bier (2 EUR)");
    beerClock.restart();
    wallet = wallet - BeerPrice;
    maybeFindMoney("Tresen");
}

void buyCigarettes(float secondsSinceStart) {
    if (cigarettesBought)
        return;
    if (!(secondsSinceStart >
          CigaretteSeconds + static_cast<float>(Random(-CigaretteSpread, CigaretteSpread))))
        return;
    appendLog("Ihre Schachtel Zigarretten ist aufge(b)raucht.\n"
              "    Gefangen in Ihrer Sucht kaufen Sie sich eine Neue für 5 EUR");
    cigarettesBought = true;
    wallet = wallet - CigarettePrice;
    maybeFindMoney("Automaten");
}

float missingAmount(float wallet) {
    // A fortune beyond what Random can count in cents loses at most half of that count.
    const float cents = std::clamp(std::trunc(wallet * CentsPerEuro), -MostCents, MostCents);
    // With less than a euro in the wallet there is no range to draw from, and Random gives
    // its lower bound: 50 cents go missing.
    return static_cast<float>(Random(SmallestLossCents, static_cast<int>(cents) / 2)) / CentsPerEuro;
}

void loseMoney() {
    if (Random(0, LossChance) != 0)
        return;
    const float amount = missingAmount(wallet);
    appendLog("Ihnen fehlt Geld. Weiß der Himmel, wo es hin ist, aber es fehlen " + formatMoney(amount));
    wallet = wallet - amount;
}

} // namespace kartenwirt
