#include "Random.hpp"
#include "Resourcemanager.hpp"
#include "Tischhilfe.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kit;

namespace kartenwirt {

namespace {

const sf::Vector2f PileCorner(13.f, 209.f);

class KartenwirtTable : public testing::Test {
protected:
    void SetUp() override { freshEvening(); }

    const sf::Texture* sheet() { return &resources().get<sf::Texture>("Grafik/Kartensatz.png"); }
    const sf::Texture* back() { return &resources().get<sf::Texture>("Grafik/KarteHinten.png"); }

    // Puts these cards, in this order, at the pile's front.
    void stackPile(std::initializer_list<Karte*> front) {
        for (Karte* card : front)
            table.pile.erase(std::find(table.pile.begin(), table.pile.end(), card));
        table.pile.insert(table.pile.begin(), front.begin(), front.end());
    }

    void dealToPlayer(int cards) {
        for (int i = 0; i < cards; ++i) {
            gameState = PlayerTurn;
            table.dealCard();
        }
    }

    Spieltisch table{PileCorner};
};

// The table as the window shows it: antialiased, over the pub's green.
sf::Image photograph(const Spieltisch& table) {
    sf::RenderTexture canvas;
    EXPECT_TRUE(canvas.create(200, 400, sf::ContextSettings(0, 0, 4)));
    canvas.clear(sf::Color(24, 72, 44));
    table.draw(canvas);
    canvas.display();
    return canvas.getTexture().copyToImage();
}

struct TotalCase {
    std::initializer_list<int> ranks;
    int total;
    bool bust;
};

TEST_F(KartenwirtTable, CountsHandsAndLetsTwoAcesStand) {
    const TotalCase cases[] = {
        {{2}, 2, false},       {{1, 13}, 21, false},     {{10, 12}, 20, false},   {{11, 12, 13}, 30, true},
        {{1, 1}, 22, false},   {{1, 1, 2}, 24, true},    {{13, 12, 2}, 22, true}, {{5, 6, 10}, 21, false},
        {{1, 5, 6}, 22, true}, {{7, 7, 7, 1}, 32, true},
    };
    for (const TotalCase& c : cases) {
        const Hand hand = handOf(table, c.ranks);
        const int total = handTotal(hand);
        EXPECT_EQ(total, c.total) << "hand of " << hand.size() << " cards";
        EXPECT_EQ(isBust(total, hand.size()), c.bust)
            << "total " << total << " in " << hand.size() << " cards";
    }
}

TEST(KartenwirtCompiDraws, MoreOftenTheHigherHeStandsBelowTwenty) {
    // Chance to draw, in ninths, for totals 2 to 21.
    const int ninths[] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 0, 1, 2, 3, 4, 5, 6, 7, 0, 0};
    constexpr int Trials = 18000; // with 0.02 allowed, a fair draw is more than five deviations inside
    std::srand(2024);
    for (int total = 2; total <= 21; ++total) {
        int draws = 0;
        for (int i = 0; i < Trials; ++i)
            draws += compiDraws(total) ? 1 : 0;
        const int expected = ninths[total - 2];
        if (expected == 0 || expected == 9)
            EXPECT_EQ(draws, expected == 9 ? Trials : 0) << "total " << total;
        else
            EXPECT_NEAR(static_cast<double>(draws) / Trials, expected / 9.0, 0.02) << "total " << total;
    }
}

TEST_F(KartenwirtTable, CompiDrawsFaceDownPassesOrOnlyHandsTheTurnBack) {
    gameState = CompiTurn;
    table.compiHand = handOf(table, {5, 6});
    stackPile({cardOf(table, 3, 9)});
    table.compiMove();
    EXPECT_EQ(gameState, PlayerTurn);
    ASSERT_EQ(table.compiHand.count(cardOf(table, 3, 9)), 1u);
    EXPECT_EQ(cardOf(table, 3, 9)->getTexture(), back());
    EXPECT_FALSE(table.compiPassed);

    gameState = CompiTurn; // now at 20: he passes
    table.compiMove();
    EXPECT_TRUE(table.compiPassed);
    EXPECT_EQ(gameState, PlayerTurn);

    gameState = CompiTurn;
    table.compiHand = handOf(table, {2});
    table.compiMove();
    EXPECT_EQ(table.compiHand.size(), 1u) << "once passed, Compi draws no more";
    EXPECT_EQ(gameState, PlayerTurn);
}

struct DealEnd {
    const char* what;
    std::initializer_list<int> player;
    std::initializer_list<int> compi;
    bool playerPassed;
    bool compiPassed;
    bool settled;
    bool won;
    bool tie;
    float walletAfter; // 5 in the wallet and 2 at stake before
};

TEST_F(KartenwirtTable, EvaluateSettlesBustsAndShowdownsAndPaysOut) {
    const DealEnd cases[] = {
        {"Compi bust", {10, 7}, {10, 6, 13}, false, false, true, true, false, 9.f},
        {"player bust", {10, 6, 13}, {10, 7}, false, false, true, false, false, 5.f},
        {"both bust: the player went first", {10, 6, 13}, {10, 5, 12}, false, false, true, false, false, 5.f},
        {"player higher", {10, 9}, {10, 8}, true, true, true, true, false, 9.f},
        {"Compi higher", {10, 7}, {10, 8}, true, true, true, false, false, 5.f},
        {"equal totals", {10, 8}, {9, 9}, true, true, true, false, true, 7.f},
        {"two aces beat 21", {1, 1}, {1, 13}, true, true, true, true, false, 9.f},
        {"two aces against two aces", {1, 1}, {1, 1}, true, true, true, false, true, 7.f},
        {"only the player has passed", {10, 9}, {10, 8}, true, false, false, false, false, 5.f},
        {"only Compi has passed", {10, 9}, {10, 8}, false, true, false, false, false, 5.f},
    };
    for (const DealEnd& c : cases) {
        freshEvening();
        table.newDeal();
        wallet = 5.f;
        stake = 2.f;
        gameState = PlayerTurn;
        table.playerHand = handOf(table, c.player, 0);
        table.compiHand = handOf(table, c.compi, 2);
        table.playerPassed = c.playerPassed;
        table.compiPassed = c.compiPassed;

        table.evaluate();

        EXPECT_FLOAT_EQ(wallet, c.walletAfter) << c.what;
        EXPECT_EQ(dealDone, c.settled) << c.what;
        if (!c.settled) {
            EXPECT_EQ(gameState, PlayerTurn) << c.what;
            EXPECT_FLOAT_EQ(stake, 2.f) << c.what;
            continue;
        }
        EXPECT_EQ(gameState, Result) << c.what;
        EXPECT_EQ(won, c.won) << c.what;
        EXPECT_EQ(tie, c.tie) << c.what;
        EXPECT_FLOAT_EQ(stake, 0.f) << c.what;
        for (const Karte* card : table.compiHand)
            EXPECT_EQ(card->getTexture(), sheet()) << c.what << ": Compi shows his cards";
    }
}

TEST_F(KartenwirtTable, NewDealGathersAndShufflesThePileOnlyWhenFewerThanFifteenAreLeft) {
    for (std::size_t left : {std::size_t(14), std::size_t(15)}) {
        freshEvening();
        table.pile.clear();
        table.newDeal(); // a full, shuffled pile
        int turn = 0;
        while (table.pile.size() > left) {
            gameState = (turn++ % 2 == 0) ? PlayerTurn : CompiTurn;
            table.dealCard();
        }
        const std::deque<Karte*> before = table.pile;
        table.compiPassed = table.playerPassed = tie = true;

        table.newDeal();

        EXPECT_TRUE(table.compiHand.empty() && table.playerHand.empty()) << left << " left";
        EXPECT_FALSE(table.compiPassed || table.playerPassed || tie) << left << " left";
        for (const Karte& card : table.cards)
            EXPECT_EQ(card.getTexture(), back()) << left << " left";
        if (left == 15) {
            EXPECT_EQ(table.pile, before) << "fifteen cards carry over in their order";
        } else {
            ASSERT_EQ(table.pile.size(), 52u);
            const std::set<Karte*> distinct(table.pile.begin(), table.pile.end());
            EXPECT_EQ(distinct.size(), 52u) << "every card is back, once";
        }
    }
}

TEST_F(KartenwirtTable, ShufflingMixesThePile) {
    table.pile.clear();
    table.newDeal();
    int inDeckOrder = 0;
    for (std::size_t i = 0; i < table.pile.size(); ++i)
        inDeckOrder += table.pile[i] == &table.cards[i] ? 1 : 0;
    EXPECT_LT(inDeckOrder, 10);
}

TEST_F(KartenwirtTable, EveryCardShowsItsOwnCellOfTheSheetAndCountsItsRank) {
    // The deck lies suit by suit, ace to king; the sheet holds the suits in rows and the ranks
    // in columns, each cell 122 x 202 pixels.
    const int points[] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10}; // ace to king
    for (int index = 0; index < 52; ++index) {
        const int suit = index / 13;
        const int rank = index % 13 + 1;
        Karte& card = table.cards[index];
        EXPECT_EQ(card.value, points[rank - 1]) << "card " << index;
        card.showFace();
        EXPECT_EQ(card.getTexture(), sheet()) << "card " << index;
        EXPECT_EQ(card.getTextureRect(), sf::IntRect(122 * (rank - 1), 202 * suit, 122, 202))
            << "suit " << suit << ", rank " << rank;
        EXPECT_EQ(card.getScale(), sf::Vector2f(0.7f, 0.7f));
        card.showBack();
        EXPECT_EQ(card.getTexture(), back()) << "card " << index;
        EXPECT_EQ(card.getTextureRect(), sf::IntRect(0, 0, 122, 202)) << "the whole back again";
    }
}

TEST_F(KartenwirtTable, ARefilledPileLiesTiltedAndShiftedAroundItsCorner) {
    // For each card of the deck in turn: the tilt in hundredths of a degree, then the shift
    // down, then the shift across.
    struct Scatter {
        float tilt;
        sf::Vector2f position;
    };
    std::vector<Scatter> expected;
    std::srand(11);
    for (int card = 0; card < 52; ++card) {
        const float tilt = static_cast<float>(Random(-200, 200)) / 100.f;
        const int dy = Random(-5, 5);
        const int dx = Random(-2, 2);
        expected.push_back(
            {tilt < 0.f ? tilt + 360.f : tilt,
             sf::Vector2f(PileCorner.x - static_cast<float>(dx), PileCorner.y - static_cast<float>(dy))});
    }
    std::srand(11);
    table.pile.clear();
    table.newDeal();
    for (int card = 0; card < 52; ++card) {
        EXPECT_NEAR(table.cards[card].getRotation(), expected[card].tilt, 1e-3f) << "card " << card;
        EXPECT_EQ(table.cards[card].getPosition(), expected[card].position) << "card " << card;
    }
}

TEST_F(KartenwirtTable, ThePileIsDrawnFromItsBackSoTheNextCardLiesOnTop) {
    // Three cards exactly on top of each other: the next one as it is, the others darkened.
    // Whatever lies on top must look like the next card alone.
    Karte* next = cardOf(table, 0, 1);
    Karte* second = cardOf(table, 1, 1);
    Karte* third = cardOf(table, 2, 1);
    for (Karte* card : {next, second, third}) {
        card->setRotation(0.f);
        card->setPosition(PileCorner);
    }
    second->setColor(sf::Color(0, 0, 0));
    third->setColor(sf::Color(0, 0, 0));
    for (bool painted : {false, true}) {
        table.pile = {next};
        if (painted)
            table.refreshPile();
        const sf::Image alone = photograph(table);
        table.pile = {next, second, third};
        if (painted)
            table.refreshPile();
        ASSERT_EQ(table.pilePictureCurrent(), painted);
        const sf::Image stacked = photograph(table);
        int differing = 0;
        for (unsigned y = 215; y < 345; ++y)
            for (unsigned x = 18; x < 95; ++x)
                differing += alone.getPixel(x, y) != stacked.getPixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << (painted ? "the painted pile" : "card by card");
    }
}

struct LayoutCase {
    std::size_t cards;
    float firstX;
    float lastX;
};

TEST(KartenwirtHandPositions, KeepHandsOfUpToEightCentredAndMoveNoCardOfANinth) {
    const float cardWidth = 85.f; // slot of 95 pixels with the gap
    const LayoutCase cases[] = {
        {1, 352.5f, 352.5f}, {2, 305.f, 400.f}, {3, 257.5f, 447.5f}, {4, 210.f, 495.f},
        {5, 162.5f, 542.5f}, {6, 115.f, 590.f}, {7, 67.5f, 637.5f},  {8, 20.f, 685.f},
    };
    for (const LayoutCase& c : cases) {
        const std::vector<sf::Vector2f> places = handPositions(c.cards, cardWidth, 433.f);
        ASSERT_EQ(places.size(), c.cards);
        EXPECT_FLOAT_EQ(places.front().x, c.firstX) << c.cards << " cards";
        EXPECT_FLOAT_EQ(places.back().x, c.lastX) << c.cards << " cards";
        for (std::size_t i = 1; i < places.size(); ++i)
            EXPECT_FLOAT_EQ(places[i].x - places[i - 1].x, 95.f);
        for (const sf::Vector2f& place : places)
            EXPECT_FLOAT_EQ(place.y, 433.f);
    }
    EXPECT_TRUE(handPositions(9, cardWidth, 433.f).empty());
}

TEST_F(KartenwirtTable, HandsAreLaidOutByDeckOrderAndANinthCardLandsInTheCorner) {
    // King of suit 0, then the five of suit 0 (left of the king), then the ace of suit 1 (right).
    stackPile({cardOf(table, 0, 13), cardOf(table, 0, 5), cardOf(table, 1, 1)});
    dealToPlayer(2);
    EXPECT_LT(cardOf(table, 0, 5)->getPosition().x, cardOf(table, 0, 13)->getPosition().x);
    const float kingBefore = cardOf(table, 0, 13)->getPosition().x;
    dealToPlayer(1);
    EXPECT_GT(cardOf(table, 1, 1)->getPosition().x, cardOf(table, 0, 13)->getPosition().x);
    EXPECT_GT(cardOf(table, 0, 13)->getPosition().x, cardOf(table, 0, 5)->getPosition().x);
    EXPECT_LT(cardOf(table, 0, 13)->getPosition().x, kingBefore) << "three cards shift the row left";

    const float playerY = 575.f - table.cardSize.y;
    dealToPlayer(5);
    std::vector<sf::Vector2f> eight;
    for (const Karte* card : table.playerHand)
        eight.push_back(card->getPosition());
    const std::vector<sf::Vector2f> expected = handPositions(8, table.cardSize.x, playerY);
    EXPECT_EQ(eight, expected);

    Karte* ninth = table.pile.front();
    const float tilt = ninth->getRotation();
    dealToPlayer(1);
    EXPECT_EQ(ninth->getPosition(), sf::Vector2f(0.f, 0.f));
    EXPECT_FLOAT_EQ(ninth->getRotation(), tilt) << "a dealt card keeps its tilt";
    std::vector<sf::Vector2f> others;
    for (const Karte* card : table.playerHand)
        if (card != ninth)
            others.push_back(card->getPosition());
    EXPECT_EQ(others, eight) << "the other eight stay where they were";
}

TEST_F(KartenwirtTable, CompisCardsLieFaceDownAlongTheTop) {
    gameState = CompiTurn;
    table.dealCard();
    ASSERT_EQ(table.compiHand.size(), 1u);
    const Karte* card = *table.compiHand.begin();
    EXPECT_EQ(card->getTexture(), back());
    EXPECT_EQ(card->getPosition(), handPositions(1, table.cardSize.x, 5.f).front());
    EXPECT_EQ(gameState, PlayerTurn);
}

TEST_F(KartenwirtTable, AnEmptyPileIsRefilledFromTheCardsInNeitherHand) {
    table.playerHand = handOf(table, {2, 3, 4});
    table.compiHand = handOf(table, {5, 6}, 1);
    table.pile.clear();
    gameState = PlayerTurn;

    table.dealCard();

    EXPECT_EQ(table.playerHand.size(), 4u);
    EXPECT_EQ(table.pile.size(), 52u - 4u - 2u);
    std::multiset<const Karte*> everywhere(table.pile.begin(), table.pile.end());
    everywhere.insert(table.playerHand.begin(), table.playerHand.end());
    everywhere.insert(table.compiHand.begin(), table.compiHand.end());
    EXPECT_EQ(everywhere.size(), 52u);
    EXPECT_EQ(std::set<const Karte*>(everywhere.begin(), everywhere.end()).size(), 52u) << "no card twice";
}

TEST_F(KartenwirtTable, ThePilesPictureLooksLikeTheCardsDrawnInTurn) {
    for (int dealt : {0, 1, 30}) {
        freshEvening(static_cast<unsigned>(dealt) + 5);
        table.pile.clear();
        table.newDeal();
        for (int i = 0; i < dealt; ++i)
            table.pile.pop_front();
        ASSERT_FALSE(table.pilePictureCurrent());
        const sf::Image inTurn = photograph(table);
        table.refreshPile();
        ASSERT_TRUE(table.pilePictureCurrent());
        const sf::Image painted = photograph(table);

        // Where two card edges meet, a sample lying exactly on an edge may fall to either
        // card, as the off-screen picture is rasterised upside down: a pixel or two may then
        // differ by one sample of four, never more.
        int worst = 0;
        int differing = 0;
        for (unsigned y = 0; y < 400; ++y)
            for (unsigned x = 0; x < 200; ++x) {
                const sf::Color a = inTurn.getPixel(x, y);
                const sf::Color b = painted.getPixel(x, y);
                const int apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                worst = std::max(worst, apart);
                differing += apart > 3 ? 1 : 0;
            }
        EXPECT_LE(worst, 64) << dealt << " cards dealt";
        EXPECT_LE(differing, 5) << dealt << " cards dealt";

        table.pile.pop_front(); // a changed pile is drawn card by card until painted again
        EXPECT_FALSE(table.pilePictureCurrent());
    }
}

TEST_F(KartenwirtTable, APilePictureThatCannotBeMadeIsTriedOncePerChange) {
    // A card far off to the side makes the heap wider than any texture can be.
    table.pile.back()->setPosition(1e6f, 0.f);
    std::ostringstream complaints;
    std::streambuf* const before = sf::err().rdbuf(complaints.rdbuf());
    table.refreshPile();
    const std::string first = complaints.str();
    table.refreshPile();
    const std::string second = complaints.str();
    sf::err().rdbuf(before);

    EXPECT_FALSE(first.empty()) << "the graphics driver refuses such a picture";
    EXPECT_EQ(second, first) << "no second try for the same pile";
    EXPECT_FALSE(table.pilePictureCurrent()) << "the cards are laid down one by one";
}

} // namespace

} // namespace kartenwirt
