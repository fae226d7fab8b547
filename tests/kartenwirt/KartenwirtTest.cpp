#include "Kartenwirt.hpp"
#include "Geld.hpp"
#include "Offscreen.hpp"
#include "Tischhilfe.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Clocks that show nothing due: no pause over, no trim, no beer, no cigarettes.
FrameClocks quiet() {
    return {0.f, 0.f, 0.f, 0.f};
}
FrameClocks afterPause(float seconds) {
    return {seconds, 0.f, 0.f, 0.f};
}

sf::Event press(int x, int y, sf::Mouse::Button button = sf::Mouse::Left) {
    sf::Event event;
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton.button = button;
    event.mouseButton.x = x;
    event.mouseButton.y = y;
    return event;
}

sf::Vector2i middleOf(const Button& button) {
    const sf::Vector2f size = button.frame().getSize();
    return sf::Vector2i(button.getPosition() + size / 2.f);
}

std::string shown(const sf::Text& text) {
    return text.getString().toAnsiString();
}

class KartenwirtEvening : public testing::Test {
protected:
    void SetUp() override {
        freshEvening();
        game = std::make_unique<Kartenwirt>();
    }

    // Past the greeting, at the stake buttons.
    void toStake() {
        game->step(afterPause(3.1f));
        ASSERT_EQ(gameState, Stake);
    }

    // A deal in progress, the player to move.
    void toDeal(const Button& stakeButton) {
        toStake();
        click(middleOf(stakeButton));
        game->step(quiet());
        ASSERT_EQ(gameState, PlayerTurn);
    }

    void click(sf::Vector2i at, sf::Mouse::Button button = sf::Mouse::Left) {
        game->handleEvent(press(at.x, at.y, button));
    }

    // A settled deal with these hands, by a bust or, when both have passed, by the showdown.
    void settleWith(std::initializer_list<int> player, std::initializer_list<int> compi,
                    bool bothPassed = false) {
        Spieltisch& table = game->table();
        table.playerHand = handOf(table, player, 0);
        table.compiHand = handOf(table, compi, 2);
        table.playerPassed = table.compiPassed = bothPassed;
        gameState = PlayerTurn;
        game->step(quiet());
        ASSERT_EQ(gameState, Result);
    }

    std::unique_ptr<Kartenwirt> game;
};

TEST_F(KartenwirtEvening, TheGreetingShowsForThreeSecondsAndLeavesWholeAtTheFirstTrim) {
    EXPECT_EQ(gameState, Intro);
    EXPECT_EQ(shown(logText), "\nSie treffen sich mit Ihrem Freund Compi in einer Kneipe,\n"
                              "          um dort gegeneinander Kartenwirt zu spielen.");
    game->step(afterPause(3.f));
    EXPECT_EQ(gameState, Intro);
    game->step({3.01f, 4.99f, 0.f, 0.f});
    EXPECT_EQ(gameState, Stake);
    EXPECT_FALSE(dealDone);
    EXPECT_FALSE(logText.getString().isEmpty());
    game->step({0.f, 5.f, 0.f, 0.f});
    EXPECT_TRUE(logText.getString().isEmpty());
}

TEST_F(KartenwirtEvening, TheWalletStandsAtTheRightExceptAtTheStakeChoice) {
    game->step(quiet());
    EXPECT_FLOAT_EQ(walletLabel.getPosition().y, 270.f) << "in the greeting";
    EXPECT_FLOAT_EQ(walletLabel.getPosition().x + walletLabel.getLocalBounds().width, 777.f);
    EXPECT_EQ(shown(walletLabel), "Portemonnaie:");
    EXPECT_EQ(shown(moneyText), formatMoney(10.f));
    toStake();
    EXPECT_FLOAT_EQ(walletLabel.getPosition().y, 5.f);
    EXPECT_FLOAT_EQ(walletLabel.getPosition().x + walletLabel.getLocalBounds().width / 2.f, 400.f);
}

struct EdgeCase {
    float wallet;
    float right;
};

TEST(KartenwirtWalletRightEdge, MovesLeftAsTheAmountGrows) {
    const EdgeCase cases[] = {
        {-12.5f, 777.f},  {9.99f, 777.f}, {10.f, 777.f},   {999.f, 777.f},  {10.5f, 770.f},
        {99.99f, 770.f},  {100.f, 777.f}, {1000.f, 770.f}, {2500.f, 770.f}, {100.5f, 762.f},
        {1000.5f, 762.f}, {1e19f, 770.f}, // whole, though too large for any integer type
    };
    for (const EdgeCase& c : cases)
        EXPECT_FLOAT_EQ(walletRightEdge(c.wallet), c.right) << c.wallet;
}

struct StakeClick {
    const char* what;
    sf::Vector2i at;
    sf::Mouse::Button button;
    float walletAfter;
};

TEST_F(KartenwirtEvening, AStakeButtonStartsTheDealWithAnyMouseButton) {
    const StakeClick cases[] = {
        {"Riskanter Einsatz", {147, 300}, sf::Mouse::Left, 5.f},
        {"Hoher Einsatz, right button", {407, 300}, sf::Mouse::Right, 6.67f},
        {"Normaler Einsatz, middle button", {660, 300}, sf::Mouse::Middle, 7.5f},
        {"the frame's first pixel column", {300, 300}, sf::Mouse::Left, 10.f},
        {"between two buttons", {290, 300}, sf::Mouse::Left, 10.f},
    };
    for (const StakeClick& c : cases) {
        SetUp();
        toStake();
        click(c.at, c.button);
        game->step(quiet());
        EXPECT_FLOAT_EQ(wallet, c.walletAfter) << c.what;
        if (c.walletAfter == 10.f) {
            EXPECT_EQ(gameState, Stake) << c.what;
            continue;
        }
        // Two cards each, and the player to move.
        EXPECT_EQ(gameState, PlayerTurn) << c.what;
        EXPECT_EQ(game->table().playerHand.size(), 2u) << c.what;
        EXPECT_EQ(game->table().compiHand.size(), 2u) << c.what;
    }
}

TEST_F(KartenwirtEvening, TwoPressesOnThePileInOneFrameGiveOneCard) {
    toDeal(game->normalButton());
    const sf::Vector2i pile(game->pilePosition() + game->table().cardSize / 2.f);
    click(pile);
    click(pile);
    EXPECT_EQ(game->table().playerHand.size(), 3u);
}

struct PileZoneCase {
    const char* what;
    sf::Vector2i at;
    bool draws;
};

TEST_F(KartenwirtEvening, ThePileZoneReachesThreePixelsAroundTheRestingCard) {
    toDeal(game->normalButton());
    // The zone's outermost whole pixels, from the resting corner and the card's size.
    const sf::Vector2f corner = game->pilePosition();
    const sf::Vector2f size = game->table().cardSize;
    const int left = static_cast<int>(std::ceil(corner.x - 3.f));
    const int top = static_cast<int>(std::ceil(corner.y - 3.f));
    const int right = static_cast<int>(std::floor(corner.x + size.x + 3.f));
    const int bottom = static_cast<int>(std::floor(corner.y + size.y + 3.f));
    const int midX = (left + right) / 2;
    const int midY = (top + bottom) / 2;
    const PileZoneCase cases[] = {
        {"top-left corner", {left, top}, true},    {"bottom-right corner", {right, bottom}, true},
        {"left of it", {left - 1, midY}, false},   {"above it", {midX, top - 1}, false},
        {"right of it", {right + 1, midY}, false}, {"below it", {midX, bottom + 1}, false},
    };
    for (const PileZoneCase& c : cases) {
        const std::size_t before = game->table().playerHand.size();
        gameState = PlayerTurn;
        click(c.at);
        EXPECT_EQ(game->table().playerHand.size(), before + (c.draws ? 1 : 0)) << c.what;
    }
}

TEST_F(KartenwirtEvening, AfterPassingThePileGivesNoMoreCards) {
    toDeal(game->normalButton());
    click(middleOf(game->passButton()));
    EXPECT_TRUE(game->table().playerPassed);
    click(sf::Vector2i(game->pilePosition() + game->table().cardSize / 2.f));
    EXPECT_EQ(game->table().playerHand.size(), 2u);
}

TEST_F(KartenwirtEvening, PassingCountsOnlyDuringThePlayersTurn) {
    toStake();
    click(middleOf(game->passButton()));
    EXPECT_FALSE(game->table().playerPassed);
    EXPECT_EQ(gameState, Stake);
}

TEST_F(KartenwirtEvening, ClosingTheWindowEndsTheEvening) {
    sf::Event closed;
    closed.type = sf::Event::Closed;
    game->handleEvent(closed);
    EXPECT_EQ(gameState, Quit);
    EXPECT_TRUE(game->closeRequested());
    game->step(afterPause(10.f));
    EXPECT_EQ(gameState, Quit) << "nothing starts again in the last frame";
}

TEST_F(KartenwirtEvening, ThePlayerPassesAndCompiPlaysItOutToTheResult) {
    toDeal(game->normalButton());
    click(middleOf(game->passButton()));
    for (int frame = 0; frame < 20 && gameState != Result; ++frame)
        game->step(quiet());
    ASSERT_EQ(gameState, Result);
    EXPECT_TRUE(dealDone);
    const std::string result = shown(resultText);
    if (tie)
        EXPECT_EQ(result, "Patt!");
    else
        EXPECT_EQ(result, won ? "Gewonnen!" : "Verloren!");

    game->step(afterPause(3.01f));
    EXPECT_EQ(gameState, Stake);
    EXPECT_TRUE(game->table().playerHand.empty());
}

struct ResultCase {
    const char* what;
    std::initializer_list<int> player;
    std::initializer_list<int> compi;
    bool showdown;
    const char* text;
    sf::Color colour;
    float walletAfter; // 5 in the wallet and 2 at stake
};

TEST_F(KartenwirtEvening, TheResultTextAndTheWalletAgree) {
    const sf::Color good(10, 200, 10, 200);
    const sf::Color bad(200, 10, 10, 200);
    const ResultCase cases[] = {
        {"Compi bust", {10, 8}, {10, 6, 13}, false, "Gewonnen!", good, 9.f},
        {"player bust", {10, 6, 13}, {10, 8}, false, "Verloren!", bad, 5.f},
        {"both bust", {10, 6, 13}, {10, 5, 12}, false, "Verloren!", bad, 5.f},
        {"player higher", {10, 9}, {10, 8}, true, "Gewonnen!", good, 9.f},
        {"Compi higher", {10, 7}, {10, 8}, true, "Verloren!", bad, 5.f},
        {"equal totals", {10, 8}, {9, 9}, true, "Patt!", good, 7.f},
    };
    for (const ResultCase& c : cases) {
        SetUp();
        toDeal(game->riskyButton());
        wallet = 5.f;
        stake = 2.f;
        settleWith(c.player, c.compi, c.showdown);
        EXPECT_EQ(shown(resultText), c.text) << c.what;
        EXPECT_EQ(resultText.getFillColor(), c.colour) << c.what;
        EXPECT_FLOAT_EQ(wallet, c.walletAfter) << c.what;
    }
}

TEST_F(KartenwirtEvening, AnEmptyWalletAtTheEndOfADealClosesThePub) {
    toDeal(game->riskyButton());
    wallet = 0.f;
    stake = 2.f;
    settleWith({10, 6, 13}, {10, 8});
    EXPECT_EQ(shown(resultText), "Sie sind Pleite!");
    EXPECT_TRUE(broke);

    // A coin found meanwhile brings the result back, but the evening still ends.
    wallet = 0.5f;
    game->step(quiet());
    EXPECT_EQ(shown(resultText), "Verloren!");
    EXPECT_FALSE(game->farewellDue());
    game->step(afterPause(3.01f));
    EXPECT_TRUE(game->farewellDue());
    EXPECT_EQ(gameState, Quit);
}

TEST_F(KartenwirtEvening, TheBeerAndTheCigarettesOfTheResultPauseCanLeaveAWinnerBroke) {
    toDeal(game->riskyButton());
    wallet = 1.f;
    stake = 0.5f;
    settleWith({10, 8}, {10, 6, 13}); // Compi bust: 2 euros in the wallet
    ASSERT_EQ(shown(resultText), "Gewonnen!");

    // Seven euros go, and two coins found on the way bring back four at most.
    game->step({0.f, 0.f, 101.f, 231.f});
    const std::string told = shown(logText);
    const std::string::size_type beer = told.find("Sie bestellen sich ein neues Bier (2 EUR)");
    const std::string::size_type packet = told.find("Ihre Schachtel Zigarretten ist aufge(b)raucht.");
    ASSERT_NE(beer, std::string::npos) << told;
    ASSERT_NE(packet, std::string::npos) << told;
    EXPECT_LT(beer, packet) << "the beer comes first";
    EXPECT_LE(wallet, -1.f);
    EXPECT_EQ(shown(resultText), "Sie sind Pleite!");
    EXPECT_TRUE(broke);
}

// Draws the game as the window would show it.
struct Screen : sf::Drawable {
    explicit Screen(const Kartenwirt& game) : game(game) {}
    void draw(sf::RenderTarget& target, sf::RenderStates) const override { game.draw(target); }
    const Kartenwirt& game;
};

TEST_F(KartenwirtEvening, TheStakeButtonsShowOnlyAtTheStakeChoice) {
    // A pixel of the frame above "Hoher Einsatz", drawn outside its rectangle, where nothing
    // else lies during a deal.
    const unsigned frameX = 407;
    const unsigned frameY = 266;
    toStake();
    const sf::Color atStake = renderToImage(Screen(*game)).getPixel(frameX, frameY);
    click(middleOf(game->riskyButton()));
    game->step(quiet());
    const sf::Color inDeal = renderToImage(Screen(*game)).getPixel(frameX, frameY);
    EXPECT_NE(atStake, inDeal);
    EXPECT_GT(atStake.r + atStake.g + atStake.b, inDeal.r + inDeal.g + inDeal.b) << "the frame is light";
}

} // namespace
