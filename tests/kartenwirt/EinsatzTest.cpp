#include "Einsatz.hpp"
#include "Geld.hpp"
#include "Resourcemanager.hpp"
#include "Tischhilfe.hpp"

#include <gtest/gtest.h>

using namespace kit;

namespace kartenwirt {

namespace {

struct StakeCase {
    float wallet;
    int level;
    float stake;
};

TEST(KartenwirtStakeFor, TakesAShareInWholeCentsAndAtLeastFiftyCents) {
    const StakeCase cases[] = {
        {10.f, RiskyStake, 5.00f},  {10.f, HighStake, 3.33f},   {10.f, NormalStake, 2.50f},
        {1.5f, NormalStake, 0.50f}, // 0.37 is below the minimum
        {1.f, RiskyStake, 0.50f},   {1.02f, RiskyStake, 0.51f}, {0.3f, RiskyStake, 0.50f},
        {0.3f, HighStake, 0.50f},   {0.3f, NormalStake, 0.50f}, {0.f, HighStake, 0.50f},
        {-4.f, RiskyStake, 0.50f},  {7.99f, HighStake, 2.66f}, // 2.6633 loses its fraction of a cent
        {1e8f, RiskyStake, 5e7f},                              // more cents than an int holds
    };
    for (const StakeCase& c : cases)
        EXPECT_FLOAT_EQ(stakeFor(c.wallet, c.level), c.stake) << c.wallet << " EUR at level " << c.level;
}

class KartenwirtStartGame : public testing::Test {
protected:
    void SetUp() override { freshEvening(); }
    Spieltisch table{sf::Vector2f(13.f, 200.f)};
};

TEST_F(KartenwirtStartGame, TakesTheStakeSaysSoAndDealsTwoCardsToThePlayerAndOneToCompi) {
    wallet = 10.f;
    startGame(table, HighStake);

    EXPECT_FLOAT_EQ(stake, 3.33f);
    EXPECT_FLOAT_EQ(wallet, 6.67f);
    EXPECT_EQ(logText.getString().toAnsiString(), "\nNeues Spiel gestartet. Einsatz: " + formatMoney(3.33f));
    EXPECT_EQ(gameState, CompiTurn);
    ASSERT_EQ(table.playerHand.size(), 2u);
    ASSERT_EQ(table.compiHand.size(), 1u);
    EXPECT_EQ(table.pile.size(), 49u);

    const sf::Texture* sheet = &resources().get<sf::Texture>("Grafik/Kartensatz.png");
    for (const Karte* card : table.playerHand)
        EXPECT_EQ(card->getTexture(), sheet) << "the player's cards lie face up";
    EXPECT_NE((*table.compiHand.begin())->getTexture(), sheet) << "Compi's card lies face down";
}

TEST_F(KartenwirtStartGame, TakesTheMinimumEvenFromAWalletThatCannotPay) {
    wallet = 0.3f;
    startGame(table, NormalStake);
    EXPECT_FLOAT_EQ(stake, 0.5f);
    EXPECT_FLOAT_EQ(wallet, -0.2f);
}

} // namespace

} // namespace kartenwirt
