#include "Spiel.hpp"
#include "LevelFolder.hpp"
#include "Spielstand.hpp"

#include <SFML/Audio/SoundBuffer.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace mauerball {

namespace {

// A game in play on a prepared level 0, its paddles in place for the mouse at the window's
// middle (top (512, 7), left (7, 384), bottom (512, 761), right (1017, 384)).
class SpielTest : public testing::Test {
protected:
    // The game before saves its level on going: the new one starts from no status file.
    void start(const std::string& level0) {
        game.reset();
        std::remove(Spiel::statusPath().c_str());
        folder.writeLevel(0, level0);
        game = std::make_unique<Spiel>();
        again();
    }
    // The same level from its start once more, in play, with a score of 0: cheaper than a new
    // game for a table of many runs.
    void again() {
        game->loadLevel();
        game->score = 0;
        phase = Playing;
        game->paddles[TopPaddle].setPosition(512.f, 7.f);
        game->paddles[LeftPaddle].setPosition(7.f, 384.f);
        game->paddles[BottomPaddle].setPosition(512.f, 761.f);
        game->paddles[RightPaddle].setPosition(1017.f, 384.f);
    }
    // A frame of no time: nothing moves, only the contacts are tested.
    void still() { game->update(0.f, Middle); }

    // What a stretch of play came to.
    struct Run {
        int turns = 0;             // frames that changed the ball's direction
        Ball::Played played;       // sounds started
        bool leftTheBrick = false; // it overlapped the brick, then no longer
        sf::Vector2f leftAt;       // its centre in the first frame clear of the brick again
    };

    // Plays this many seconds in frames of jittery lengths as a busy desktop gives them, short
    // and long mixed (the long ones over 1/60 s, which the game plays in steps), beginning at
    // the phase-th of ten lengths, so a contact falls in a short or a long frame as the phase
    // has it. brick: the rectangle whose leaving is watched, if any.
    Run play(float seconds, int phase = 0, std::optional<sf::FloatRect> brick = std::nullopt) {
        // No frame is longer than 0.05 s, so a ball that stays in the brick longer than that is
        // seen there in some frame.
        static const float jitter[] = {1.f / 60.f, 0.002f,  0.05f,      0.001f, 0.004f,
                                       0.033f,     0.0005f, 1.f / 60.f, 0.04f,  0.003f};
        Run run;
        const Ball::Played before = game->ball.played();
        bool inside = false;
        float played = 0.f;
        for (int i = phase; played < seconds; ++i) {
            const float dt = jitter[i % 10];
            const float angle = game->ball.angle;
            game->update(dt, Middle);
            played += dt;
            run.turns += game->ball.angle != angle ? 1 : 0;
            if (brick && !run.leftTheBrick) {
                const bool now = game->ball.getBounds().intersects(*brick);
                if (inside && !now) {
                    run.leftTheBrick = true;
                    run.leftAt = game->ball.getPosition();
                }
                inside = inside || now || run.turns > 0;
            }
        }
        run.played.wall = game->ball.played().wall - before.wall;
        run.played.paddle = game->ball.played().paddle - before.paddle;
        run.played.brick = game->ball.played().brick - before.brick;
        return run;
    }

    const sf::Vector2i Middle{512, 384};
    LevelFolder folder;
    std::unique_ptr<Spiel> game;
};

TEST(Punkte, TheScoreStaysAtItsLimits) {
    struct Case {
        std::int16_t score;
        int change;
        std::int16_t after;
    } cases[] = {{0, 1, 1}, {0, -1, -1}, {32767, 1, 32767}, {-32768, -1, -32768}, {-32767, -1, -32768}};
    for (const Case& f : cases)
        EXPECT_EQ(addToScore(f.score, f.change), f.after) << f.score << " " << f.change;
}

TEST_F(SpielTest, APaddleSendsTheBallByWhereItHits) {
    struct Case {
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
    for (const Case& f : cases) {
        start(levelText({}));
        game->ball.setPosition(f.ball);
        game->ball.angle = 1234.f;
        still();
        EXPECT_FLOAT_EQ(game->ball.angle, f.angle) << f.why;
        EXPECT_EQ(game->score, 0) << f.why;
    }
}

TEST_F(SpielTest, AnUprightPaddleWinsOverAFlatOneInOneFrame) {
    start(levelText({}));
    // In the top-left corner, touching the top paddle (x 14..114 with the mouse at the
    // left) and the left paddle (y 0..100 with the mouse at the top).
    game->paddles[TopPaddle].setPosition(64.f, 7.f);
    game->paddles[LeftPaddle].setPosition(7.f, 50.f);
    game->ball.setPosition(20.f, 17.f);
    still();
    EXPECT_FLOAT_EQ(game->ball.angle, 1.25f * (17.f - 50.f));
}

TEST_F(SpielTest, AFrameAtTheWindowEdgeTestsNoPaddleAndNoBrick) {
    // Half out at the left edge and over the left paddle, which would send it to 0 degrees.
    start(levelText({}));
    game->ball.setPosition(8.f, 384.f);
    game->ball.angle = 170.f;
    still();
    EXPECT_FLOAT_EQ(game->ball.angle, 10.f) << "the edge turned it, not the paddle";
    EXPECT_EQ(game->score, -1);
}

TEST_F(SpielTest, AStallPlaysAQuarterOfASecondAndOrdinaryFramesPlayWhole) {
    // Along the bottom of the field, clear of every paddle and brick for 250 pixels to the right.
    struct Case {
        float dt;
        float travel; // pixels flown to the right
        const char* why;
    } cases[] = {
        {1.f / 60.f, 250.f / 60.f, "an ordinary frame"},
        {0.2f, 50.f, "a hitch, played in steps"},
        {0.25f, 62.5f, "the longest frame played whole"},
        {0.3f, 62.5f, "a little longer: the rest is dropped"},
        {120.f, 62.5f, "two minutes with the window held"},
        {600.f, 62.5f, "a suspended machine"},
    };
    for (const Case& f : cases) {
        start(levelText({{7, 7, 'P'}}));
        game->ball.setPosition(300.f, 700.f);
        game->ball.angle = 0.f;
        game->update(f.dt, Middle);
        EXPECT_NEAR(game->ball.getPosition().x, 300.f + f.travel, 1e-2f) << f.why;
        EXPECT_NEAR(game->ball.getPosition().y, 700.f, 1e-2f) << f.why;
        EXPECT_FLOAT_EQ(game->ball.angle, 0.f) << f.why;
        EXPECT_EQ(game->score, 0) << f.why;
        EXPECT_EQ(game->ball.played().wall, 0u) << f.why;
    }
}

TEST_F(SpielTest, AnEdgeTurnsTheBallOnceAndCostsOnePointHoweverTheFramesFall) {
    // Each edge met straight and at slants, away from the paddles (the mouse at the middle keeps
    // them at the edges' middles), a tenth of a second or so before contact; then half a second
    // of play.
    struct Case {
        sf::Vector2f at;
        float angle;
        float after; // the one turn: 360 - angle on the top and bottom edge, 180 - angle on the sides
        const char* why;
    } cases[] = {
        {{300.f, 29.f}, -90.f, 450.f, "top, straight up"},
        {{300.f, 29.f}, -60.f, 420.f, "top, up and to the right"},
        {{300.f, 29.f}, -150.f, 510.f, "top, flat from the right"},
        {{700.f, 739.f}, 90.f, 270.f, "bottom, straight down"},
        {{700.f, 739.f}, 120.f, 240.f, "bottom, down and to the left"},
        {{700.f, 739.f}, 20.f, 340.f, "bottom, flat to the right"},
        {{29.f, 200.f}, 180.f, 0.f, "left, straight"},
        {{29.f, 600.f}, 150.f, 30.f, "left, downward"},
        {{16.f, 300.f}, -110.f, 290.f, "left, steeply upward"},
        {{995.f, 200.f}, 0.f, 180.f, "right, straight"},
        {{995.f, 600.f}, 45.f, 135.f, "right, the diagonal downward"},
        {{1008.f, 600.f}, 80.f, 100.f, "right, steeply downward"},
    };
    start(levelText({{7, 7, 'P'}}));
    for (const Case& f : cases)
        for (int phase = 0; phase < 10; ++phase) {
            again();
            game->ball.setPosition(f.at);
            game->ball.angle = f.angle;
            const Run run = play(0.5f, phase);
            EXPECT_EQ(run.turns, 1) << f.why << ", phase " << phase;
            EXPECT_FLOAT_EQ(game->ball.angle, f.after) << f.why << ", phase " << phase;
            EXPECT_EQ(game->score, -1) << f.why << ", phase " << phase;
            EXPECT_EQ(run.played.wall, 1u) << f.why << ", phase " << phase;
            EXPECT_EQ(run.played.paddle + run.played.brick, 0u) << f.why << ", phase " << phase;
            // Wholly back in the window.
            const sf::FloatRect b = game->ball.getBounds();
            EXPECT_TRUE(b.left > 0.f && b.top > 0.f && b.left + b.width < 1024.f && b.top + b.height < 768.f)
                << f.why << ", phase " << phase << ": at " << b.left << ", " << b.top;
        }
}

TEST_F(SpielTest, ABrickTurnsTheBallOnceAndCountsOnceHoweverTheFramesFall) {
    // The brick of cell (7, 7) spans x 489..531 and y 367..397 (its middle (510, 382)); each face
    // met straight and at slants, steep ones on the top and bottom, flat ones on the sides, from
    // some 18 pixels away; then half a second of play. A P brick far off keeps the level going.
    struct Approach {
        sf::Vector2f at;
        float angle;
        float after; // one turn: 360 - angle off the top or bottom, 180 - angle off a side
        const char* why;
    } approaches[] = {
        {{510.f, 340.f}, 90.f, 270.f, "top, straight down"},
        {{500.f, 340.f}, 70.f, 290.f, "top, steeply from the left"},
        {{520.f, 340.f}, 110.f, 250.f, "top, steeply from the right"},
        {{510.f, 424.f}, -90.f, 450.f, "bottom, straight up"},
        {{500.f, 424.f}, -60.f, 420.f, "bottom, steeply from the left"},
        {{462.f, 382.f}, 0.f, 180.f, "left, straight"},
        {{462.f, 375.f}, 20.f, 160.f, "left, flat and downward"},
        {{462.f, 390.f}, -30.f, 210.f, "left, flat and upward"},
        {{558.f, 382.f}, 180.f, 0.f, "right, straight"},
        {{558.f, 390.f}, 200.f, -20.f, "right, flat and upward"},
    };
    struct Kind {
        char kind;
        int points;
        bool vanishes;
    } kinds[] = {{'F', 0, false}, {'P', 1, true}, {'N', -1, true}};
    for (const Kind& k : kinds) {
        start(levelText({{7, 7, k.kind}, {0, 14, 'P'}}));
        for (const Approach& f : approaches)
            for (int phase = 0; phase < 10; ++phase) {
                again();
                game->ball.setPosition(f.at);
                game->ball.angle = f.angle;
                const unsigned repaints = game->field.repaints();
                const Run run = play(0.5f, phase);
                std::ostringstream why;
                why << k.kind << ", " << f.why << ", phase " << phase;
                EXPECT_EQ(run.turns, 1) << why.str();
                EXPECT_FLOAT_EQ(game->ball.angle, f.after) << why.str();
                EXPECT_EQ(game->score, k.points) << why.str();
                EXPECT_EQ(run.played.brick, 1u) << why.str();
                EXPECT_EQ(run.played.wall + run.played.paddle, 0u) << why.str();
                EXPECT_EQ(game->field.cell(7, 7) == nullptr, k.vanishes) << why.str();
                EXPECT_EQ(game->field.repaints(), repaints + (k.vanishes ? 1u : 0u)) << why.str();
                EXPECT_FALSE(game->ball.getBounds().intersects(sf::FloatRect(489.f, 367.f, 42.f, 30.f)))
                    << why.str() << ": the ball stuck in the brick";
            }
    }
}

TEST_F(SpielTest, ASteepBallAgainstTheSideOfAnFBrickEndsOnTheSideItCameFrom) {
    // The F brick of cell (7, 7), x 489..531 and y 367..397. The ball flies 80 degrees from the
    // level, 43 pixels across a second and 246 up or down, and reaches the brick's side a tenth
    // of a second after the start. Steep, it turns up or down, and only while it flies toward
    // the brick's middle: turned once it flies out over the corner it came by. One that reaches
    // the side past the brick's middle, flying away from it, only grazes the corner and is not
    // turned. Either way it leaves on the side it came from.
    const sf::FloatRect brick(489.f, 367.f, 42.f, 30.f);
    struct Case {
        sf::Vector2f at;
        float angle;
        int turns;
        bool fromTheLeft;
        const char* why;
    } cases[] = {
        {{475.f, 340.f}, 80.f, 1, true, "from the left, down onto the upper half"},
        {{475.f, 424.f}, -80.f, 1, true, "from the left, up onto the lower half"},
        {{545.f, 340.f}, 100.f, 1, false, "from the right, down onto the upper half"},
        {{545.f, 424.f}, 260.f, 1, false, "from the right, up onto the lower half"},
        {{475.f, 357.f}, 80.f, 0, true, "from the left, down past the middle: a graze"},
        {{545.f, 409.f}, 260.f, 0, false, "from the right, up past the middle: a graze"},
    };
    start(levelText({{7, 7, 'F'}, {0, 14, 'P'}}));
    for (const Case& f : cases)
        for (int phase = 0; phase < 10; ++phase) {
            again();
            game->ball.setPosition(f.at);
            game->ball.angle = f.angle;
            const Run run = play(0.4f, phase, brick);
            EXPECT_EQ(run.turns, f.turns) << f.why << ", phase " << phase;
            EXPECT_EQ(run.played.brick, static_cast<unsigned>(f.turns)) << f.why << ", phase " << phase;
            EXPECT_EQ(game->score, 0) << f.why << ", phase " << phase;
            ASSERT_TRUE(run.leftTheBrick) << f.why << ", phase " << phase << ": still in the brick";
            if (f.fromTheLeft)
                EXPECT_LT(run.leftAt.x, brick.left) << f.why << ", phase " << phase << ": it came through";
            else
                EXPECT_GT(run.leftAt.x, brick.left + brick.width)
                    << f.why << ", phase " << phase << ": it came through";
        }
}

TEST_F(SpielTest, EachContactPlaysItsOwnSound) {
    // The edge and the brick sound "Sound/Wand.wav", the paddle "Sound/Schlaeger.wav", and a
    // vanishing brick the field's own sound besides.
    auto samplesOf = [](const char* file) {
        sf::SoundBuffer buffer;
        EXPECT_TRUE(buffer.loadFromFile(std::string("../../Daten/Mauerball/Sound/") + file)) << file;
        return std::vector<sf::Int16>(buffer.getSamples(), buffer.getSamples() + buffer.getSampleCount());
    };
    auto samplesIn = [](const sf::Sound& sound) {
        const sf::SoundBuffer* buffer = sound.getBuffer();
        return buffer ? std::vector<sf::Int16>(buffer->getSamples(),
                                               buffer->getSamples() + buffer->getSampleCount())
                      : std::vector<sf::Int16>();
    };
    const std::vector<sf::Int16> wall = samplesOf("Wand.wav");
    const std::vector<sf::Int16> paddle = samplesOf("Schlaeger.wav");
    ASSERT_FALSE(wall.empty());
    ASSERT_NE(wall, paddle);

    struct Case {
        sf::Vector2f at;
        float angle;
        unsigned wall, paddle, brick;
        bool vanishes;
        const char* why;
    } cases[] = {
        {{300.f, 5.f}, -90.f, 1, 0, 0, false, "the top edge"},
        {{1020.f, 600.f}, 10.f, 1, 0, 0, false, "the right edge"},
        {{532.f, 15.f}, 45.f, 0, 1, 0, false, "the top paddle"},
        {{20.f, 396.f}, 170.f, 0, 1, 0, false, "the left paddle"},
        {{510.f, 367.f - BallHalf + 2.f}, 90.f, 0, 0, 1, false, "an F brick, which stays"},
        {{510.f, 129.f - BallHalf + 2.f}, 90.f, 0, 0, 1, true, "a P brick, which vanishes"},
    };
    for (const Case& f : cases) {
        start(levelText({{7, 7, 'F'}, {7, 0, 'P'}, {0, 14, 'P'}}));
        game->ball.setPosition(f.at);
        game->ball.angle = f.angle;
        still();
        const Ball& ball = game->ball;
        EXPECT_EQ(ball.played().wall, f.wall) << f.why;
        EXPECT_EQ(ball.played().paddle, f.paddle) << f.why;
        EXPECT_EQ(ball.played().brick, f.brick) << f.why;
        EXPECT_EQ(ball.wallSound().getStatus() == sf::Sound::Playing, f.wall == 1) << f.why;
        EXPECT_EQ(ball.paddleSound().getStatus() == sf::Sound::Playing, f.paddle == 1) << f.why;
        EXPECT_EQ(ball.brickSound().getStatus() == sf::Sound::Playing, f.brick == 1) << f.why;
        EXPECT_EQ(game->field.vanishSound().getStatus() == sf::Sound::Playing, f.vanishes) << f.why;
    }
    const Ball& ball = game->ball;
    EXPECT_EQ(samplesIn(ball.wallSound()), wall);
    EXPECT_EQ(samplesIn(ball.paddleSound()), paddle);
    EXPECT_EQ(samplesIn(ball.brickSound()), wall);
}

TEST(Steinwahl, TheBiggestOverlapWinsAndTiesKeepTheEarlierCell) {
    LevelFolder folder;
    Feld field;
    std::istringstream level(levelText({{0, 0, 'P'}, {1, 0, 'P'}, {0, 1, 'P'}, {5, 5, 'N'}, {6, 5, 'F'}}));
    field.load(level);
    // (0, 0) spans x 167..209 and y 129..159, (1, 0) x 213..255, (0, 1) y 163..193.
    struct Case {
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
    for (const Case& f : cases)
        EXPECT_EQ(chooseBrick(field, f.ball), f.chosen) << f.why;
}

TEST_F(SpielTest, AtMostOneBrickIsStruckInAFrame) {
    // Two P bricks side by side with the ball over the gap, falling; a third keeps the level.
    start(levelText({{0, 0, 'P'}, {1, 0, 'P'}, {7, 7, 'P'}}));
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

TEST_F(SpielTest, AFrameWithoutAVanishingBrickDoesNotRepaintTheField) {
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

TEST_F(SpielTest, TheLevelEndsWhenNoPBrickIsLeft) {
    struct Case {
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
    for (const Case& f : cases) {
        if (f.nextExists)
            folder.writeLevel(1, levelText({{3, 3, 'P'}}));
        else
            std::remove((folder.path() + "1.mb").c_str());
        start(f.withP ? levelText({{0, 0, 'P'}, {1, 1, 'F'}}) : levelText({{1, 1, 'F'}, {2, 2, 'N'}}));
        game->score = f.score;
        game->ball.setPosition(f.withP ? sf::Vector2f(188.f, 129.f - BallHalf + 2.f)
                                       : sf::Vector2f(500.f, 500.f));
        game->ball.angle = 90.f;
        still();
        EXPECT_EQ(game->level, f.level) << f.why;
        EXPECT_EQ(phase, f.phaseAfter) << f.why;
        // A new level is kept at once, not only when the game goes; the same one again
        // writes nothing.
        EXPECT_EQ(folder.read("Status"), f.level == 1 ? "1" : "<missing>") << f.why;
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

TEST_F(SpielTest, NeitherTheScoreNorTheLevelWrapsRound) {
    // At the lowest score an edge costs nothing more: a wrapped score would be 32767 and
    // take the next level.
    folder.writeLevel(1, levelText({{3, 3, 'P'}}));
    start(levelText({{2, 2, 'N'}}));
    game->score = -32768;
    game->ball.setPosition(5.f, 600.f);
    game->ball.angle = 180.f;
    still();
    EXPECT_EQ(game->score, -32768);
    EXPECT_EQ(game->level, 0);

    // The last level number ends the game instead of starting at 0 again.
    folder.writeLevel(65535, levelText({{2, 2, 'N'}}));
    folder.write("Status", "65535");
    folder.writeLevel(0, levelText({{3, 3, 'P'}}));
    game = std::make_unique<Spiel>();
    ASSERT_EQ(game->level, 65535);
    phase = Playing;
    game->score = 3;
    game->ball.setPosition(500.f, 500.f);
    still();
    EXPECT_EQ(game->level, 65535);
    EXPECT_EQ(phase, Completed);
}

TEST_F(SpielTest, ALongFrameIsPlayedInShortSteps) {
    // Half a second toward the left paddle: in one go the ball would be far out of the
    // window (x -65) and cost a point; in steps it meets the paddle and turns.
    start(levelText({{7, 7, 'P'}}));
    game->ball.setPosition(60.f, 384.f);
    game->ball.angle = 180.f;
    game->update(0.5f, Middle);
    EXPECT_EQ(game->score, 0);
    EXPECT_FLOAT_EQ(game->ball.angle, 0.f);
    EXPECT_GT(game->ball.getPosition().x, 7.f + 7.f + BallHalf);

    // A quarter of a second toward a P brick the ball all but touches: in one go it would
    // jump 62.5 pixels, past the brick's 42 and its own 18.
    start(levelText({{7, 7, 'P'}, {0, 0, 'P'}}));
    const sf::FloatRect brick = game->field.cell(7, 7)->getBounds();
    game->ball.setPosition(brick.left - BallHalf - 1.f, brick.top + 15.f);
    game->ball.angle = 0.f;
    game->update(0.25f, Middle);
    EXPECT_EQ(game->field.cell(7, 7), nullptr) << "the ball passed through the brick";
    EXPECT_EQ(game->score, 1);
}

TEST_F(SpielTest, TheBallMovesOnlyInPlay) {
    start(levelText({{7, 7, 'P'}}));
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

TEST(Spielstart, ANewGameReadsTheSavedLevelAndTheOldOneSavesIt) {
    LevelFolder folder;
    folder.writeLevel(2, levelText({{3, 3, 'P'}}));
    folder.write("Status", "2\n");
    auto game = std::make_unique<Spiel>();
    EXPECT_EQ(game->level, 2);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(phase, Countdown);
    EXPECT_NE(game->field.cell(3, 3), nullptr);
    game->level = 9;
    game.reset();
    EXPECT_EQ(folder.read("Status"), "9");
    // Level 9 has no file: a new game opens in the end phase and keeps the number.
    game = std::make_unique<Spiel>();
    EXPECT_EQ(game->level, 9);
    EXPECT_EQ(phase, Completed);
    game.reset();
    EXPECT_EQ(folder.read("Status"), "9");
}

} // namespace

} // namespace mauerball
