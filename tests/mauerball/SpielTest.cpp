#include "Spiel.hpp"
#include "Levelordner.hpp"
#include "Spielstand.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// A game in play on a prepared level 0, its paddles in place for the mouse at the window's
// middle (top (512, 7), left (7, 384), bottom (512, 761), right (1017, 384)).
class SpielTest : public testing::Test {
protected:
    // The game before saves its level on going: the new one starts from no status file.
    void start(const std::string& level0) {
        game.reset();
        std::remove(Spiel::statusPath().c_str());
        ordner.writeLevel(0, level0);
        game = std::make_unique<Spiel>();
        phase = Playing;
        game->paddles[TopPaddle].setPosition(512.f, 7.f);
        game->paddles[LeftPaddle].setPosition(7.f, 384.f);
        game->paddles[BottomPaddle].setPosition(512.f, 761.f);
        game->paddles[RightPaddle].setPosition(1017.f, 384.f);
    }
    // A frame of no time: nothing moves, only the contacts are tested.
    void still() { game->update(0.f, Middle); }

    const sf::Vector2i Middle{512, 384};
    Levelordner ordner;
    std::unique_ptr<Spiel> game;
};

TEST(Punkte, theScoreStaysAtItsLimits) {
    struct Fall {
        std::int16_t score;
        int change;
        std::int16_t after;
    } cases[] = {{0, 1, 1}, {0, -1, -1}, {32767, 1, 32767}, {-32768, -1, -32768}, {-32767, -1, -32768}};
    for (const Fall& f : cases)
        EXPECT_EQ(addToScore(f.score, f.change), f.after) << f.score << " " << f.change;
}

TEST_F(SpielTest, aPaddleSendsTheBallByWhereItHits) {
    struct Fall {
        sf::Vector2f ball;
        float angle;
        const char* why;
    } cases[] = {
        {{532.f, 15.f}, 65.f, "top paddle, 20 pixels right of its centre"},
        {{512.f, 15.f}, 90.f, "top paddle, dead centre: straight down"},
        {{500.f, 752.f}, -105.f, "bottom paddle, 12 left: up and to the left"},
        {{1005.f, 364.f}, 205.f, "right paddle, 20 above: up and to the left"},
        {{20.f, 396.f}, 15.f, "left paddle, 12 below: down and to the right"},
    };
    for (const Fall& f : cases) {
        start(cells({}));
        game->ball.setPosition(f.ball);
        game->ball.angle = 1234.f;
        still();
        EXPECT_FLOAT_EQ(game->ball.angle, f.angle) << f.why;
        EXPECT_EQ(game->score, 0) << f.why;
    }
}

TEST_F(SpielTest, anUprightPaddleWinsOverAFlatOneInOneFrame) {
    start(cells({}));
    // In the top-left corner, touching the top paddle (x 14..114 with the mouse at the
    // left) and the left paddle (y 0..100 with the mouse at the top).
    game->paddles[TopPaddle].setPosition(64.f, 7.f);
    game->paddles[LeftPaddle].setPosition(7.f, 50.f);
    game->ball.setPosition(20.f, 17.f);
    still();
    EXPECT_FLOAT_EQ(game->ball.angle, 1.25f * (17.f - 50.f));
}

TEST_F(SpielTest, aFrameAtTheWindowEdgeTestsNoPaddleAndNoBrick) {
    // Half out at the left edge and over the left paddle, which would send it to 0 degrees.
    start(cells({}));
    game->ball.setPosition(8.f, 384.f);
    game->ball.angle = 170.f;
    still();
    EXPECT_FLOAT_EQ(game->ball.angle, 10.f) << "the edge turned it, not the paddle";
    EXPECT_EQ(game->score, -1);
}

TEST(Steinwahl, theBiggestOverlapWinsAndTiesKeepTheEarlierCell) {
    Levelordner ordner;
    Feld field;
    std::istringstream level(cells({{0, 0, 'P'}, {1, 0, 'P'}, {0, 1, 'P'}, {5, 5, 'N'}, {6, 5, 'F'}}));
    field.load(level);
    // (0, 0) spans x 167..209 and y 129..159, (1, 0) x 213..255, (0, 1) y 163..193.
    struct Fall {
        sf::FloatRect ball;
        std::optional<Zelle> chosen;
        const char* why;
    } cases[] = {
        {{202.f, 135.f, 18.f, 18.f}, Zelle{0, 0}, "over the gap, 7 pixels into each: the left column"},
        {{203.f, 135.f, 18.f, 18.f}, Zelle{1, 0}, "one pixel further right"},
        {{170.f, 152.f, 18.f, 18.f}, Zelle{0, 0}, "over the gap below, 7 into each: the upper row"},
        {{170.f, 153.f, 18.f, 18.f}, Zelle{0, 1}, "one pixel lower"},
        {{209.f, 135.f, 18.f, 18.f}, Zelle{1, 0}, "touching an edge is no overlap"},
        {{400.f, 400.f, 18.f, 18.f}, std::nullopt, "nothing there"},
        {{165.f + 46.f * 5 + 40.f, 129.f + 34.f * 5, 18.f, 18.f}, Zelle{6, 5}, "an F brick is chosen too"},
    };
    for (const Fall& f : cases)
        EXPECT_EQ(chooseBrick(field, f.ball), f.chosen) << f.why;
}

TEST_F(SpielTest, atMostOneBrickIsStruckInAFrame) {
    // Two P bricks side by side with the ball over the gap, falling; a third keeps the level.
    start(cells({{0, 0, 'P'}, {1, 0, 'P'}, {7, 7, 'P'}}));
    game->ball.setPosition(202.f + BallHalf, 129.f - BallHalf + 3.f);
    game->ball.angle = 90.f;
    const unsigned repaints = game->field.repaints();
    still();
    EXPECT_EQ(game->field.cell(0, 0), nullptr);
    EXPECT_NE(game->field.cell(1, 0), nullptr);
    EXPECT_EQ(game->score, 1);
    EXPECT_FLOAT_EQ(game->ball.angle, 270.f);
    EXPECT_EQ(game->field.repaints(), repaints + 1);
}

TEST_F(SpielTest, aFrameWithoutAVanishingBrickDoesNotRepaintTheField) {
    // A full field; the ball flies round the open border for two seconds, then meets an F brick.
    std::string full(225, 'P');
    full[0] = 'F';
    start(full);
    const unsigned repaints = game->field.repaints();
    game->ball.setPosition(100.f, 100.f);
    game->ball.angle = 90.f;
    for (int i = 0; i < 120; ++i)
        game->update(1.f / 60.f, Middle);
    EXPECT_EQ(game->field.repaints(), repaints);
    game->ball.setPosition(167.f - BallHalf + 2.f, 140.f);
    game->ball.angle = 0.f;
    still();
    EXPECT_FLOAT_EQ(game->ball.angle, 180.f) << "it bounced off the F brick";
    EXPECT_EQ(game->field.repaints(), repaints);
    EXPECT_NE(game->field.cell(0, 0), nullptr);
}

TEST_F(SpielTest, theLevelEndsWhenNoPBrickIsLeft) {
    struct Fall {
        std::int16_t score;  // before the last P brick is struck
        bool withP;          // the level has a P brick to strike
        bool nextExists;     // level 1 has a file
        std::uint16_t level; // afterwards
        int phaseAfter;
        const char* why;
    } cases[] = {
        {0, true, true, 1, Countdown, "the last P brick gives a positive score: the next level"},
        {-1, true, true, 0, Countdown, "it gives zero: the same level again"},
        {0, true, false, 1, Completed, "no file for the next level: the game is through"},
        {5, false, true, 1, Countdown, "a level without P bricks ends at once, here with points"},
        {0, false, true, 0, Countdown, "and without points it starts again"},
    };
    for (const Fall& f : cases) {
        if (f.nextExists)
            ordner.writeLevel(1, cells({{3, 3, 'P'}}));
        else
            std::remove((ordner.path() + "1.mb").c_str());
        start(f.withP ? cells({{0, 0, 'P'}, {1, 1, 'F'}}) : cells({{1, 1, 'F'}, {2, 2, 'N'}}));
        game->score = f.score;
        game->ball.setPosition(f.withP ? sf::Vector2f(188.f, 129.f - BallHalf + 2.f)
                                       : sf::Vector2f(500.f, 500.f));
        game->ball.angle = 90.f;
        still();
        EXPECT_EQ(game->level, f.level) << f.why;
        EXPECT_EQ(phase, f.phaseAfter) << f.why;
        if (f.phaseAfter == Countdown) {
            EXPECT_EQ(game->ball.getPosition(), sf::Vector2f(75.f, 384.f)) << f.why;
            EXPECT_LT(countdownClock.getElapsedTime().asSeconds(), 0.5f) << f.why;
            // The new level's field; the ball keeps its direction.
            EXPECT_EQ(game->field.cell(3, 3) != nullptr, f.level == 1) << f.why;
            EXPECT_FLOAT_EQ(game->ball.angle, f.withP ? 270.f : 90.f) << f.why;
        } else {
            EXPECT_NE(game->field.cell(1, 1), nullptr) << "the field keeps its bricks: " << f.why;
        }
    }
}

TEST_F(SpielTest, neitherTheScoreNorTheLevelWrapsRound) {
    // At the lowest score an edge costs nothing more: a wrapped score would be 32767 and
    // take the next level.
    ordner.writeLevel(1, cells({{3, 3, 'P'}}));
    start(cells({{2, 2, 'N'}}));
    game->score = -32768;
    game->ball.setPosition(5.f, 600.f);
    game->ball.angle = 180.f;
    still();
    EXPECT_EQ(game->score, -32768);
    EXPECT_EQ(game->level, 0);

    // The last level number ends the game instead of starting at 0 again.
    ordner.writeLevel(65535, cells({{2, 2, 'N'}}));
    ordner.write("Status", "65535");
    ordner.writeLevel(0, cells({{3, 3, 'P'}}));
    game = std::make_unique<Spiel>();
    ASSERT_EQ(game->level, 65535);
    phase = Playing;
    game->score = 3;
    game->ball.setPosition(500.f, 500.f);
    still();
    EXPECT_EQ(game->level, 65535);
    EXPECT_EQ(phase, Completed);
}

TEST_F(SpielTest, aLongFrameIsPlayedInShortSteps) {
    // Half a second toward the left paddle: in one go the ball would be far out of the
    // window (x -65) and cost a point; in steps it meets the paddle and turns.
    start(cells({{7, 7, 'P'}}));
    game->ball.setPosition(60.f, 384.f);
    game->ball.angle = 180.f;
    game->update(0.5f, Middle);
    EXPECT_EQ(game->score, 0);
    EXPECT_FLOAT_EQ(game->ball.angle, 0.f);
    EXPECT_GT(game->ball.getPosition().x, 7.f + 7.f + BallHalf);

    // A second and a half toward a P brick 200 pixels away: in one go the ball would jump
    // past it.
    start(cells({{7, 7, 'P'}, {0, 0, 'P'}}));
    const sf::FloatRect brick = game->field.cell(7, 7)->getBounds();
    game->ball.setPosition(brick.left - 200.f, brick.top + 15.f);
    game->ball.angle = 0.f;
    game->update(1.5f, Middle);
    EXPECT_EQ(game->field.cell(7, 7), nullptr) << "the ball passed through the brick";
    EXPECT_EQ(game->score, 1);
}

TEST_F(SpielTest, theBallMovesOnlyInPlay) {
    start(cells({{7, 7, 'P'}}));
    game->ball.setPosition(300.f, 300.f);
    game->ball.angle = 0.f;
    for (int p : {Countdown, Completed}) {
        phase = p;
        game->update(0.1f, Middle);
        EXPECT_EQ(game->ball.getPosition(), sf::Vector2f(300.f, 300.f)) << p;
    }
    phase = Playing;
    game->update(0.1f, Middle);
    EXPECT_NEAR(game->ball.getPosition().x, 325.f, 1e-3f);
}

TEST(Spielstart, aNewGameReadsTheSavedLevelAndTheOldOneSavesIt) {
    Levelordner ordner;
    ordner.writeLevel(2, cells({{3, 3, 'P'}}));
    ordner.write("Status", "2\n");
    auto game = std::make_unique<Spiel>();
    EXPECT_EQ(game->level, 2);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(phase, Countdown);
    EXPECT_NE(game->field.cell(3, 3), nullptr);
    game->level = 9;
    game.reset();
    EXPECT_EQ(ordner.read("Status"), "9");
    // Level 9 has no file: a new game opens in the end phase and keeps the number.
    game = std::make_unique<Spiel>();
    EXPECT_EQ(game->level, 9);
    EXPECT_EQ(phase, Completed);
    game.reset();
    EXPECT_EQ(ordner.read("Status"), "9");
}

} // namespace
