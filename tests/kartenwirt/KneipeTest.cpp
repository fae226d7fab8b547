#include "Kneipe.hpp"
#include "Geld.hpp"
#include "Random.hpp"
#include "Tischhilfe.hpp"

#include <SFML/System/Sleep.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace kit;

namespace kartenwirt {

namespace {

std::string log() {
    const std::basic_string<sf::Uint8> bytes = logText.getString().toUtf8();
    return std::string(bytes.begin(), bytes.end());
}

bool isCoin(float amount) {
    for (int i = 0; i < 8; ++i)
        if (std::fabs(foundAmount(i) - amount) < 0.001f)
            return true;
    return false;
}

TEST(KartenwirtFoundAmount, IsAEuroCoinAndTwoEurosOutsideTheList) {
    const float coins[] = {0.01f, 0.02f, 0.05f, 0.10f, 0.20f, 0.50f, 1.00f, 2.00f};
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(foundAmount(i), coins[i]) << "coin " << i;
    EXPECT_FLOAT_EQ(foundAmount(-1), 2.f);
    EXPECT_FLOAT_EQ(foundAmount(8), 2.f);
}

struct BeerCase {
    float seconds;
    bool ordered;
};

TEST(KartenwirtOrderBeer, ComesBetweenEightyAndAHundredSecondsAndSometimesBringsACoin) {
    const BeerCase cases[] = {{79.9f, false}, {100.01f, true}, {500.f, true}};
    for (const BeerCase& c : cases) {
        int coinsFound = 0;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            freshEvening(seed);
            wallet = 10.f;
            orderBeer(c.seconds);
            const bool found =
                log().find("Sie haben auf dem Weg zum Tresen Geld gefunden. (") != std::string::npos;
            if (!c.ordered) {
                ASSERT_FLOAT_EQ(wallet, 10.f) << c.seconds << " s, seed " << seed;
                ASSERT_TRUE(log().empty());
                continue;
            }
            ASSERT_EQ(log().rfind("\nSie bestellen sich ein neues Bier (2 EUR)", 0), 0u) << "seed " << seed;
            const float coin = wallet - 8.f;
            if (found) {
                ++coinsFound;
                EXPECT_TRUE(isCoin(coin)) << "seed " << seed << " found " << coin;
                EXPECT_NE(log().find("(" + formatMoney(coin) + ")"), std::string::npos) << "seed " << seed;
            } else {
                EXPECT_FLOAT_EQ(coin, 0.f) << "seed " << seed;
            }
        }
        if (c.ordered) { // one walk in sixteen: 25 expected in 400
            EXPECT_TRUE(coinsFound > 5 && coinsFound < 60) << coinsFound << " coins at " << c.seconds << " s";
        }
    }
}

// A seed whose first draw (the event's threshold, from -spread to spread) lets the event
// come, whose second finds a coin (0 from 0 to 15), and whose third picks this coin.
unsigned seedFindingCoin(int spread, int coin) {
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        Random(-spread, spread);
        if (Random(0, 15) == 0 && Random(0, 7) == coin)
            return seed;
    }
}

struct Walk {
    const char* where;
    int spread;               // of the event's threshold
    void (*event)();          // the event, long after its time
    const char* eventMessage; // what the log tells first
    float walletAfterEvent;   // from 10 euros, before the coin
};

TEST(KartenwirtFoundMoney, IsToldWordForWordAfterTheBeerAndAfterTheCigarettes) {
    const Walk walks[] = {
        {"Tresen", 10, [] { orderBeer(101.f); }, "Sie bestellen sich ein neues Bier (2 EUR)", 8.f},
        {"Automaten", 30, [] { buyCigarettes(231.f); },
         "Ihre Schachtel Zigarretten ist aufge(b)raucht.\n"
         "    Gefangen in Ihrer Sucht kaufen Sie sich eine Neue für 5 EUR",
         5.f},
    };
    const float coins[] = {0.01f, 0.02f, 0.05f, 0.10f, 0.20f, 0.50f, 1.00f, 2.00f};
    const char* const shownAs[] = {"1 ct", "2 ct", "5 ct", "10 ct", "20 ct", "50 ct", "1,- EUR", "2,- EUR"};
    for (const Walk& walk : walks)
        for (int coin = 0; coin < 8; ++coin) {
            const unsigned seed = seedFindingCoin(walk.spread, coin);
            freshEvening(seed);
            wallet = 10.f;
            walk.event();
            EXPECT_EQ(log(), std::string("\n") + walk.eventMessage + "\nSie haben auf dem Weg zum " +
                                 walk.where + " Geld gefunden. (" + shownAs[coin] + ")")
                << walk.where << ", coin " << coin;
            EXPECT_FLOAT_EQ(wallet, walk.walletAfterEvent + coins[coin]) << walk.where << ", coin " << coin;
        }
}

TEST(KartenwirtOrderBeer, RestartsTheBeerClock) {
    freshEvening();
    sf::sleep(sf::milliseconds(20));
    orderBeer(101.f);
    EXPECT_LT(beerClock.getElapsedTime(), sf::milliseconds(20));
}

TEST(KartenwirtBuyCigarettes, HappensOnceBetween170And230Seconds) {
    freshEvening();
    wallet = 10.f;
    buyCigarettes(169.9f);
    EXPECT_FALSE(cigarettesBought);
    EXPECT_FLOAT_EQ(wallet, 10.f);

    buyCigarettes(230.1f);
    EXPECT_TRUE(cigarettesBought);
    EXPECT_EQ(log().rfind("\nIhre Schachtel Zigarretten ist aufge(b)raucht.\n"
                          "    Gefangen in Ihrer Sucht kaufen Sie sich eine Neue für 5 EUR",
                          0),
              0u);
    const float afterPacket = wallet;
    EXPECT_TRUE(afterPacket == 5.f || isCoin(afterPacket - 5.f)) << afterPacket;

    // Bought is bought: no second packet, and no chance is drawn for it any more.
    std::srand(7);
    buyCigarettes(10000.f);
    const int next = std::rand();
    std::srand(7);
    EXPECT_EQ(next, std::rand());
    EXPECT_FLOAT_EQ(wallet, afterPacket);
}

TEST(KartenwirtMissingAmount, IsFiftyCentsUpToHalfTheWalletInWholeCents) {
    std::srand(3);
    float smallest = 100.f;
    float largest = 0.f;
    for (int i = 0; i < 5000; ++i) {
        const float amount = missingAmount(10.f);
        const float cents = amount * 100.f;
        ASSERT_NEAR(cents, std::round(cents), 0.01f);
        smallest = std::min(smallest, amount);
        largest = std::max(largest, amount);
    }
    EXPECT_FLOAT_EQ(smallest, 0.5f);
    EXPECT_FLOAT_EQ(largest, 5.f);
}

TEST(KartenwirtMissingAmount, StaysWithinHalfOfAWalletTooLargeToCountInCents) {
    std::srand(3);
    float largest = 0.f;
    for (int i = 0; i < 100; ++i) {
        const float amount = missingAmount(1e8f);
        ASSERT_GE(amount, 0.5f);
        ASSERT_LE(amount, 5e7f);
        largest = std::max(largest, amount);
    }
    EXPECT_GT(largest, 1000.f) << "more than the smallest loss can go missing";
}

TEST(KartenwirtMissingAmount, IsFiftyCentsFromAWalletBelowOneEuro) {
    for (float inWallet : {0.99f, 0.3f, 0.f, -3.f})
        EXPECT_FLOAT_EQ(missingAmount(inWallet), 0.5f) << inWallet;
}

TEST(KartenwirtLoseMoney, TakesTheMissingAmountAndSaysHowMuch) {
    // Find a seed whose first draw from 0 to 20000 is 0; the next draws pick the amount.
    unsigned seed = 1;
    for (;; ++seed) {
        std::srand(seed);
        if (Random(0, 20000) == 0)
            break;
    }
    freshEvening(seed);
    wallet = 10.f;
    loseMoney();
    std::srand(seed);
    Random(0, 20000);
    const float amount = missingAmount(10.f);
    EXPECT_FLOAT_EQ(wallet, 10.f - amount);
    EXPECT_EQ(log(),
              "\nIhnen fehlt Geld. Weiß der Himmel, wo es hin ist, aber es fehlen " + formatMoney(amount));
}

} // namespace

} // namespace kartenwirt
