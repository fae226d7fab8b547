#include "Events.hpp"
#include "ExpectedButton.hpp"
#include "FrameDifference.hpp"
#include "Kartenwirt.hpp"
#include "Resourcemanager.hpp"
#include "Tischhilfe.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace kit;

namespace kartenwirt {

namespace {

constexpr unsigned Width = 800; // the pub's window, antialiasing 4
constexpr unsigned Height = 600;

// The four buttons as the pub's layout names them, drawn here from the layout's numbers and
// the pub's look of a button, not by the kit's Button, whose picture the game paints once.
// "Passen" stands 20 under the resting pile at x 10: 13 + 85.4 + 15 wide and 50 high for the
// 122 x 202 card back at 70 %.
struct Buttons {
    ExpectedButton risky{"Riskanter Einsatz", {20.f, 270.f}, {255.f, 60.f}};
    ExpectedButton high{"Hoher Einsatz", {300.f, 270.f}, {215.f, 60.f}};
    ExpectedButton normal{"Normaler Einsatz", {540.f, 270.f}, {240.f, 60.f}};
    ExpectedButton pass{"Passen", {10.f, 370.7f}, {113.4f, 50.f}};
};

bool duringDeal() {
    return gameState == PlayerTurn || gameState == CompiTurn;
}

// The frame drawn the old way, every part blended in turn: the background, the pile and the
// hands, the result, the buttons of the phase, "Compi passt", the wallet and the log.
void drawTheOldWay(sf::RenderTarget& target, Kartenwirt& game, const Buttons& buttons) {
    target.draw(sf::Sprite(resources().get<sf::Texture>("Grafik/Hintergrund.png")));
    if (duringDeal() || gameState == Result)
        game.table().draw(target);
    if (gameState == Result)
        target.draw(resultText);
    if (duringDeal())
        buttons.pass.draw(target, ExpectedButton::Kartenwirt);
    if (gameState == Stake) {
        buttons.risky.draw(target, ExpectedButton::Kartenwirt);
        buttons.high.draw(target, ExpectedButton::Kartenwirt);
        buttons.normal.draw(target, ExpectedButton::Kartenwirt);
    }
    if (duringDeal() && game.table().compiPassed)
        target.draw(compiPassText);
    target.draw(walletLabel);
    target.draw(logText);
    target.draw(moneyText);
}

FrameClocks quiet() {
    return {0.f, 0.f, 0.f, 0.f};
}

class KartenwirtBild : public testing::Test {
protected:
    void SetUp() override {
        freshEvening();
        game = std::make_unique<Kartenwirt>();
    }

    // The frame as the game draws it against the one drawn the old way: alike to a level or
    // two in every pixel; where cards lie, a pixel or two on a card's edge may fall to the
    // other card (one sample of four), as the painted table always allowed.
    void expectAsOfOld(int cardEdgePixels, const char* when) {
        const sf::Image now = photographFrame(Width, Height, [&](sf::RenderTarget& t) { game->draw(t); });
        const sf::Image old =
            photographFrame(Width, Height, [&](sf::RenderTarget& t) { drawTheOldWay(t, *game, buttons); });
        const FrameDifference found = frameDifference(now, old, 2);
        EXPECT_TRUE(game->buttonPicturesPainted()) << when;
        EXPECT_LE(found.differing, cardEdgePixels)
            << when << ": " << found.differing << " pixels differ, first at " << found.where;
        if (cardEdgePixels == 0) {
            EXPECT_LE(found.worst, 2) << when;
        }
    }

    std::unique_ptr<Kartenwirt> game;
    Buttons buttons;
};

TEST_F(KartenwirtBild, EveryPhaseLooksAsDrawnPartByPart) {
    expectAsOfOld(0, "the greeting");

    game->step({3.1f, 0.f, 0.f, 0.f});
    ASSERT_EQ(gameState, Stake);
    expectAsOfOld(0, "the stake choice");

    game->handleEvent(mousePressed(407, 300)); // "Hoher Einsatz"
    game->step(quiet());
    ASSERT_EQ(gameState, PlayerTurn);
    expectAsOfOld(5, "a deal, the player to draw");

    game->table().compiPassed = true;
    game->step(quiet());
    expectAsOfOld(5, "Compi has passed");

    Spieltisch& table = game->table();
    table.playerHand = handOf(table, {10, 9}, 0);
    table.compiHand = handOf(table, {10, 8}, 2);
    table.playerPassed = table.compiPassed = true;
    gameState = PlayerTurn;
    game->step(quiet());
    ASSERT_EQ(gameState, Result);
    expectAsOfOld(5, "the result");

    // The next deal: the table gathered, the stake buttons again.
    game->step({3.1f, 0.f, 0.f, 0.f});
    ASSERT_EQ(gameState, Stake);
    expectAsOfOld(0, "the next stake choice");
}

} // namespace

} // namespace kartenwirt
