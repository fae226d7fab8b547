#include "Kartenwirt.hpp"
#include "Geld.hpp"
#include "Offscreen.hpp"
#include "Resourcemanager.hpp"
#include "Tischhilfe.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace kit;

namespace kartenwirt {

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

// The pub's layout, worked out from its numbers. The card back is 122 x 202 pixels and cards
// lie at 70 %, so a card covers 85.4 x 141.4; the pile rests at (13, 280 - 101 * 0.7), and
// "Passen" stands 20 below it at x 10, 13 + 85.4 + 15 wide and 50 high.
const sf::Vector2u BackPicture(122, 202);
const sf::Vector2f PileCorner(13.f, 209.3f);
const sf::Vector2f CardSize(85.4f, 141.4f);
const sf::Vector2f PassCorner(10.f, 370.7f);
const sf::Vector2f PassSize(113.4f, 50.f);
const float CompiPassTop = 151.4f; // 10 under Compi's cards

// Points a player clicks.
const sf::Vector2i OnThePile(55, 280);
const sf::Vector2i OnPass(66, 395);
const sf::Vector2i OnRisky(147, 300);
const sf::Vector2i OnHigh(407, 300);
const sf::Vector2i OnNormal(660, 300);

std::string shown(const sf::Text& text) {
    return text.getString().toAnsiString();
}

// The middle of a text's letters, from its own bounds in the font.
sf::Vector2f middleOf(const sf::Text& text) {
    const sf::FloatRect bounds = text.getLocalBounds();
    return text.getPosition() + sf::Vector2f(bounds.width / 2.f, bounds.top + bounds.height / 2.f);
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
    void toDeal(sf::Vector2i stakeButton) {
        toStake();
        click(stakeButton);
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

TEST_F(KartenwirtEvening, TheGreetingsFramesPaintTheDealsPicturesAheadOneAFrameAfterItsFirst) {
    const auto painted = [&] {
        int count = 0;
        for (const ButtonPicture* picture : game->buttonPictures())
            count += picture->painted() ? 1 : 0;
        return count;
    };
    game->step(quiet());
    EXPECT_EQ(painted(), 0) << "the greeting's first frame waits for nothing";
    game->step(quiet());
    EXPECT_EQ(painted(), 1) << "then one picture a frame";
    for (int frame = 0; frame < 6; ++frame)
        game->step(quiet());
    ASSERT_EQ(gameState, Intro);
    EXPECT_EQ(painted(), 4) << "the three stakes and \"Passen\"";
    EXPECT_TRUE(game->tablePicture().current(game->table())) << "and the table with its pile";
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
        {"Riskanter Einsatz", OnRisky, sf::Mouse::Left, 5.f},
        {"Hoher Einsatz, right button", OnHigh, sf::Mouse::Right, 6.67f},
        {"Normaler Einsatz, middle button", OnNormal, sf::Mouse::Middle, 7.5f},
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
    toDeal(OnNormal);
    click(OnThePile);
    click(OnThePile);
    EXPECT_EQ(game->table().playerHand.size(), 3u);
}

TEST_F(KartenwirtEvening, ThePileRestsAtItsCornerAndPassenStandsUnderIt) {
    ASSERT_EQ(resources().get<sf::Texture>("Grafik/KarteHinten.png").getSize(), BackPicture);
    EXPECT_FLOAT_EQ(game->pilePosition().x, PileCorner.x);
    EXPECT_FLOAT_EQ(game->pilePosition().y, PileCorner.y);
    EXPECT_FLOAT_EQ(game->table().cardSize.x, CardSize.x);
    EXPECT_FLOAT_EQ(game->table().cardSize.y, CardSize.y);
    EXPECT_FLOAT_EQ(game->passButton().getPosition().x, PassCorner.x);
    EXPECT_FLOAT_EQ(game->passButton().getPosition().y, PassCorner.y);
    EXPECT_FLOAT_EQ(game->passButton().frame().getSize().x, PassSize.x);
    EXPECT_FLOAT_EQ(game->passButton().frame().getSize().y, PassSize.y);
}

enum class Lands { OnThePile, OnPass, Nowhere };

struct TurnPress {
    const char* what;
    sf::Vector2i at;
    Lands lands;
};

TEST_F(KartenwirtEvening, APressInThePlayersTurnDrawsOrPassesByWhereItLands) {
    // The pile zone reaches 3 pixels around the resting card, edges included: x 10 to 101.4,
    // y 206.3 to 353.7. "Passen" counts strictly inside its frame at (10, 370), the corner
    // cut to whole pixels: x 11 to 123, y 371 to 419.
    const TurnPress cases[] = {
        {"the pile zone's top-left pixel", {10, 207}, Lands::OnThePile},
        {"the pile zone's bottom-right pixel", {101, 353}, Lands::OnThePile},
        {"left of the pile zone", {9, 280}, Lands::Nowhere},
        {"right of the pile zone", {102, 280}, Lands::Nowhere},
        {"above the pile zone", {55, 206}, Lands::Nowhere},
        {"below the pile zone", {55, 354}, Lands::Nowhere},
        {"the middle of Passen", OnPass, Lands::OnPass},
        {"Passen's first inner pixel", {11, 371}, Lands::OnPass},
        {"Passen's last inner pixel", {123, 419}, Lands::OnPass},
        {"Passen's left frame column", {10, 395}, Lands::Nowhere},
        {"right of Passen", {124, 395}, Lands::Nowhere},
        {"Passen's top frame row", {66, 370}, Lands::Nowhere},
        {"Passen's bottom frame row", {66, 420}, Lands::Nowhere},
    };
    for (const TurnPress& c : cases) {
        SetUp();
        toDeal(OnNormal);
        click(c.at);
        EXPECT_EQ(game->table().playerHand.size(), c.lands == Lands::OnThePile ? 3u : 2u) << c.what;
        EXPECT_EQ(game->table().playerPassed, c.lands == Lands::OnPass) << c.what;
    }
}

TEST_F(KartenwirtEvening, AfterPassingThePileGivesNoMoreCards) {
    toDeal(OnNormal);
    click(OnPass);
    EXPECT_TRUE(game->table().playerPassed);
    click(OnThePile);
    EXPECT_EQ(game->table().playerHand.size(), 2u);
}

TEST_F(KartenwirtEvening, PassenAndThePileCountOnlyInThePlayersTurn) {
    for (int shown : {Intro, Stake, CompiTurn, Result}) {
        SetUp();
        if (shown == Stake)
            toStake();
        else if (shown != Intro)
            toDeal(OnNormal);
        gameState = shown;
        const std::size_t cards = game->table().playerHand.size();
        click(OnPass);
        if (shown != Stake) // where the pile lies during a deal, "Riskanter Einsatz" stands now
            click(OnThePile);
        EXPECT_FALSE(game->table().playerPassed) << "phase " << shown;
        EXPECT_EQ(game->table().playerHand.size(), cards) << "phase " << shown;
        EXPECT_EQ(gameState, shown);
    }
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
    toDeal(OnNormal);
    click(OnPass);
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
        toDeal(OnRisky);
        wallet = 5.f;
        stake = 2.f;
        settleWith(c.player, c.compi, c.showdown);
        EXPECT_EQ(shown(resultText), c.text) << c.what;
        EXPECT_EQ(resultText.getFillColor(), c.colour) << c.what;
        EXPECT_EQ(resultText.getCharacterSize(), 100u) << c.what;
        EXPECT_NEAR(middleOf(resultText).x, 400.f, 0.01f) << c.what << ": centred on the window's middle";
        EXPECT_NEAR(middleOf(resultText).y, 300.f, 0.01f) << c.what;
        EXPECT_FLOAT_EQ(wallet, c.walletAfter) << c.what;
    }
}

TEST_F(KartenwirtEvening, AnEmptyWalletAtTheEndOfADealClosesThePub) {
    toDeal(OnRisky);
    wallet = 0.f;
    stake = 2.f;
    settleWith({10, 6, 13}, {10, 8});
    EXPECT_EQ(shown(resultText), "Sie sind Pleite!");
    EXPECT_EQ(resultText.getFillColor(), sf::Color(200, 10, 10, 200));
    EXPECT_NEAR(middleOf(resultText).x, 400.f, 0.01f);
    EXPECT_NEAR(middleOf(resultText).y, 300.f, 0.01f);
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
    toDeal(OnRisky);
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
    click(OnRisky);
    game->step(quiet());
    const sf::Color inDeal = renderToImage(Screen(*game)).getPixel(frameX, frameY);
    EXPECT_NE(atStake, inDeal);
    EXPECT_GT(atStake.r + atStake.g + atStake.b, inDeal.r + inDeal.g + inDeal.b) << "the frame is light";
}

TEST_F(KartenwirtEvening, TheLogEndsAt595AndTheMoneyStandsCentred20UnderItsLabel) {
    // The greeting, the stake choice, a deal with its stake told, and its result.
    for (int frame = 0; frame < 4; ++frame) {
        if (frame == 1)
            toStake();
        if (frame == 2)
            toDeal(OnRisky);
        if (frame == 3)
            settleWith({10, 9}, {10, 7, 8});
        game->step(quiet());
        const sf::FloatRect log = logText.getLocalBounds();
        ASSERT_GT(log.height, 10.f) << "frame " << frame;
        EXPECT_NEAR(logText.getPosition().y + log.top + log.height, 595.f, 0.01f) << "frame " << frame;
        EXPECT_NEAR(logText.getPosition().x + log.width / 2.f, 400.f, 0.01f) << "frame " << frame;

        const sf::FloatRect label = walletLabel.getLocalBounds();
        const sf::FloatRect money = moneyText.getLocalBounds();
        ASSERT_GT(money.width, 10.f);
        EXPECT_FLOAT_EQ(moneyText.getPosition().y, walletLabel.getPosition().y + 20.f) << "frame " << frame;
        EXPECT_NEAR(moneyText.getPosition().x + money.width / 2.f,
                    walletLabel.getPosition().x + label.width / 2.f, 0.01f)
            << "frame " << frame;
        EXPECT_EQ(moneyText.getCharacterSize(), 30u);
        EXPECT_EQ(walletLabel.getCharacterSize(), 15u);
        EXPECT_EQ(logText.getCharacterSize(), 20u);
    }
}

// Blue pixels of "Compi passt" in the band under Compi's cards.
int compiPassPixels(const sf::Image& shot) {
    int count = 0;
    for (unsigned y = 150; y < 200; ++y)
        for (unsigned x = 250; x < 550; ++x) {
            const sf::Color c = shot.getPixel(x, y);
            count += c.b > c.r + 60 && c.b > c.g + 60 ? 1 : 0;
        }
    return count;
}

struct PassShown {
    int phase;
    bool compiPassed;
    bool shown;
};

TEST_F(KartenwirtEvening, CompiPasstStandsUnderHisCardsWhileTheDealRuns) {
    EXPECT_EQ(shown(compiPassText), "Compi passt");
    EXPECT_EQ(compiPassText.getFillColor(), sf::Color(0, 0, 200, 255));
    EXPECT_EQ(compiPassText.getCharacterSize(), 30u);
    EXPECT_NEAR(compiPassText.getPosition().x + compiPassText.getLocalBounds().width / 2.f, 400.f, 0.01f);
    EXPECT_FLOAT_EQ(compiPassText.getPosition().y, CompiPassTop);

    const PassShown cases[] = {
        {PlayerTurn, true, true}, {CompiTurn, true, true}, {PlayerTurn, false, false},
        {Intro, true, false},     {Stake, true, false},    {Result, true, false},
    };
    for (const PassShown& c : cases) {
        SetUp();
        if (c.phase == Stake)
            toStake();
        else if (c.phase != Intro)
            toDeal(OnNormal);
        gameState = c.phase;
        game->table().compiPassed = c.compiPassed;
        const int blue = compiPassPixels(renderToImage(Screen(*game)));
        if (c.shown)
            EXPECT_GT(blue, 100) << "phase " << c.phase;
        else
            EXPECT_EQ(blue, 0) << "phase " << c.phase << (c.compiPassed ? ", Compi passed" : "");
    }
}

} // namespace

} // namespace kartenwirt
