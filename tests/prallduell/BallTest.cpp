// One ball's step: the walls, the paddles, the speed-up, the move, the wobble.
#include "DuelFixture.hpp"

#include "Spielstand.hpp"

#include <cstdlib>
#include <string>
#include <vector>

namespace prallduell {

namespace {

const char* const TockPath = "Sound/Tock.wav";
const char* const TockLeftPath = "Sound/TockL.wav";
const char* const TockRightPath = "Sound/TockR.wav";
const char* const TickL = "Sound/TickL.wav";
const char* const TickR = "Sound/TickR.wav";

using PrallduellBall = DuelFixture;

struct Bounce {
    const char* why;
    float x, y, vx, vy; // the ball before the step (t = 0, one ball, easy game)
    float newVx, newVy; // its velocity after it
    int left, right;    // the scores after it
    std::vector<std::string> sounds;
};

TEST_F(PrallduellBall, BouncesOffTheWallsAndPaddlesItHeadsForAndScores) {
    const Bounce cases[] = {
        {"top wall, moving up", 300, 0, 1, -1, 1.3f, 1.3f, 0, 0, {TockPath}},
        {"top wall, already moving down: no second turn", 300, -5, 1, 1, 1, 1, 0, 0, {}},
        {"half a pixel below the top", 300, 0.5f, 1, -1, 1, -1, 0, 0, {}},
        {"bottom wall, moving down", 300, 580, 1, 1, 1.3f, -1.3f, 0, 0, {TockPath}},
        {"bottom wall, moving down and left", 300, 580, -1, 1, -1.3f, -1.3f, 0, 0, {TockPath}},
        {"bottom wall, already moving up", 300, 585, -1, -1, -1, -1, 0, 0, {}},
        {"left wall, moving left and down", 0, 100, -1, 1, 1.3f, 1.3f, -2, 0, {TockLeftPath}},
        {"left wall, moving left and up", -3, 100, -1, -1, 1.3f, -1.3f, -2, 0, {TockLeftPath}},
        {"left wall, already moving right", 0, 100, 1, 1, 1, 1, 0, 0, {}},
        {"vx = 0 counts as heading right: the left wall is not looked at", 0, 100, 0, 1, 0, 1, 0, 0, {}},
        {"left paddle's face, ball's bottom on its top edge", 20, 240, -1, 1, 1.3f, 1.3f, 3, 0, {TickL}},
        {"left paddle's face, ball's top on its bottom edge", 20, 350, -1, -1, 1.3f, -1.3f, 3, 0, {TickL}},
        {"a pixel above the left paddle", 20, 239, -1, 1, -1, 1, 0, 0, {}},
        {"a pixel below the left paddle", 20, 351, -1, 1, -1, 1, 0, 0, {}},
        {"half a pixel in front of the left paddle", 20.5f, 300, -1, 1, -1, 1, 0, 0, {}},
        {"between the left paddle's face and its wall", 8, 300, -1, 1, 1.3f, 1.3f, 3, 0, {TickL}},
        {"left paddle, ball already moving right", 15, 300, 1, 1, 1, 1, 0, 0, {}},
        {"right wall, moving right", 780, 100, 1, 1, -1.3f, 1.3f, 0, -2, {TockRightPath}},
        {"right wall, moving right and up", 785, 100, 1, -1, -1.3f, -1.3f, 0, -2, {TockRightPath}},
        {"right wall, already moving left", 781, 100, -1, 1, -1, 1, 0, 0, {}},
        {"right paddle's face", 760, 300, 1, -1, -1.3f, -1.3f, 0, 3, {TickR}},
        {"right paddle's face, ball's top on its bottom edge", 760, 350, 1, 1, -1.3f, 1.3f, 0, 3, {TickR}},
        {"half a pixel in front of the right paddle", 759.5f, 300, 1, 1, 1, 1, 0, 0, {}},
        {"vx = 0 at the right paddle returns it", 761, 300, 0, 1, 0.3f, 1.3f, 0, 3, {TickR}},
        {"the top left corner: both turn, one speed-up",
         0,
         0,
         -1,
         -1,
         1.3f,
         1.3f,
         -2,
         0,
         {TockPath, TockLeftPath}},
    };
    for (const Bounce& c : cases) {
        SCOPED_TRACE(c.why);
        scoreLeft = scoreRight = 0;
        heard.clear();
        Ball ball = ballAt(c.x, c.y, c.vx, c.vy);
        ball.step(LeftPaddle, RightPaddle, 1, 0);
        EXPECT_FLOAT_EQ(ball.velocity.x, c.newVx);
        EXPECT_FLOAT_EQ(ball.velocity.y, c.newVy);
        EXPECT_EQ(scoreLeft, c.left);
        EXPECT_EQ(scoreRight, c.right);
        EXPECT_EQ(heard, c.sounds);
    }
}

struct SpeedUp {
    const char* why;
    std::uint8_t mode;
    bool hard;
    std::size_t balls;
    float vx; // heading along the top wall, where it bounces (vy -1 turns to +1)
    float newVx, newVy;
};

TEST_F(PrallduellBall, SpeedsUpByTheBandOfItsSpeedUpToTheCapOrWithoutCapInTheMultiBallGames) {
    const SpeedUp cases[] = {
        {"slow band", OneBall, false, 1, 1.9f, 2.2f, 1.3f},
        {"middle band from 2", OneBall, false, 1, 2.f, 2.2f, 1.2f},
        {"middle band", OneBall, false, 1, 2.9f, 3.1f, 1.2f},
        {"fast band from 3", OneBall, false, 1, 3.f, 3.05f, 1.05f},
        {"just below the easy cap", OneBall, false, 1, 4.4f, 4.45f, 1.05f},
        {"the easy cap itself", OneBall, false, 1, 4.5f, 4.5f, 1.f},
        {"the easy cap, heading left", OneBall, false, 1, -4.5f, -4.5f, 1.f},
        {"below the easy cap, heading left", OneBall, false, 1, -4.4f, -4.45f, 1.05f},
        {"slow band, heading left", OneBall, false, 1, -1.9f, -2.2f, 1.3f},
        {"middle band, heading left", OneBall, false, 1, -2.9f, -3.1f, 1.2f},
        {"the hard game goes past 4.5", OneBall, true, 1, 4.5f, 4.55f, 1.05f},
        {"just below the hard cap", OneBall, true, 1, 6.9f, 6.95f, 1.05f},
        {"the hard cap itself", OneBall, true, 1, 7.f, 7.f, 1.f},
        {"the hard cap, heading left", OneBall, true, 1, -7.f, -7.f, 1.f},
        {"one wobbling ball keeps the easy cap", WobblingBall, false, 1, 4.5f, 4.5f, 1.f},
        {"several balls, one in play", SeveralBalls, false, 1, 1.f, 1.5f, 1.5f},
        {"several balls, two in play", SeveralBalls, false, 2, 1.f, 1.5f, 1.5f},
        {"several balls, three in play", SeveralBalls, false, 3, 1.f, 1.2f, 1.2f},
        {"several balls have no cap", SeveralBalls, false, 2, 8.f, 8.5f, 1.5f},
        {"wobbling balls, three in play, no cap", WobblingBalls, false, 3, 4.5f, 4.7f, 1.2f},
    };
    for (const SpeedUp& c : cases) {
        SCOPED_TRACE(c.why);
        mode = c.mode;
        hard = c.hard;
        Ball ball = ballAt(300, 0, c.vx, -1);
        ball.step(LeftPaddle, RightPaddle, c.balls, 0);
        EXPECT_FLOAT_EQ(ball.velocity.x, c.newVx);
        EXPECT_FLOAT_EQ(ball.velocity.y, c.newVy);
    }
}

struct Flight {
    unsigned ms;
    float factor;
    float dx, dy; // 1.5 pixels per unit and sixtieth of a second, times the factor
};

TEST_F(PrallduellBall, MovesByItsVelocityOverTheElapsedTimeScaledByTheSpeedFactor) {
    const Flight cases[] = {
        {1000, 1.f, 90.f, -45.f}, {1000, 0.5f, 45.f, -22.5f}, {100, 1.5f, 13.5f, -6.75f},
        {16, 1.f, 1.44f, -0.72f}, {0, 1.f, 0.f, 0.f},
    };
    for (const Flight& c : cases) {
        SCOPED_TRACE(std::to_string(c.ms) + " ms at factor " + std::to_string(c.factor));
        speedFactor = c.factor;
        Ball ball = ballAt(300, 300, 1, -0.5f);
        ball.step(LeftPaddle, RightPaddle, 1, c.ms);
        EXPECT_NEAR(ball.getPosition().x, 300.f + c.dx, 1e-3f);
        EXPECT_NEAR(ball.getPosition().y, 300.f + c.dy, 1e-3f);
        EXPECT_EQ(heard.size(), 0u);
    }
}

TEST_F(PrallduellBall, ABounceWithoutTimeTurnsAndSpeedsUpButStaysPut) {
    Ball ball = ballAt(300, 0, 1, -1);
    ball.step(LeftPaddle, RightPaddle, 1, 0);
    EXPECT_EQ(ball.getPosition(), sf::Vector2f(300, 0));
    EXPECT_FLOAT_EQ(ball.velocity.y, 1.3f);
}

TEST_F(PrallduellBall, AtHalfSpeedABounceSpeedsUpAsUsualAndTheBallCoversHalfTheWay) {
    speedFactor = 0.5f;
    Ball ball = ballAt(300, 0, 1, -1);
    ball.step(LeftPaddle, RightPaddle, 1, 1000);
    EXPECT_FLOAT_EQ(ball.velocity.x, 1.3f);
    EXPECT_FLOAT_EQ(ball.velocity.y, 1.3f);
    EXPECT_NEAR(ball.getPosition().x, 300.f + 1.3f * 1.5f * 0.5f * 60.f, 1e-3f);
    EXPECT_NEAR(ball.getPosition().y, 1.3f * 1.5f * 0.5f * 60.f, 1e-3f);
}

TEST_F(PrallduellBall, WobblingBallsTurnByTheirSpeedInEveryStepWhateverTheTime) {
    const struct {
        std::uint8_t mode;
        unsigned ms;
        float degrees; // after two steps at vx = 2
    } cases[] = {
        {WobblingBall, 0, 14.4f}, {WobblingBalls, 16, 14.4f}, {OneBall, 16, 0.f}, {SeveralBalls, 16, 0.f}};
    for (const auto& c : cases) {
        mode = c.mode;
        Ball ball = ballAt(300, 300, 2, 1);
        ball.step(LeftPaddle, RightPaddle, 1, c.ms);
        ball.step(LeftPaddle, RightPaddle, 1, c.ms);
        EXPECT_NEAR(ball.getRotation(), c.degrees, 1e-3f) << "mode " << int(c.mode);
    }
}

TEST_F(PrallduellBall, ALongFrameNeverCarriesABallOutOfTheFieldAndTheWallItPassedTurnsIt) {
    const struct {
        const char* why;
        std::uint8_t mode;
        float x, y, vx, vy;
        bool rightward, downward; // where it heads once the next step has met the wall
        int left, right;          // and the scores then
    } cases[] = {
        {"past the right wall", OneBall, 700, 300, 4, 0.5f, false, true, 0, -2},
        {"past the left wall", OneBall, 100, 300, -4, 0.5f, true, true, -2, 0},
        {"through the bottom", OneBall, 300, 500, 0.5f, 4, true, false, 0, 0},
        {"through the top, wobbling", WobblingBall, 300, 100, 0.5f, -4, true, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        mode = c.mode;
        scoreLeft = scoreRight = 0;
        Ball ball = ballAt(c.x, c.y, c.vx, c.vy);
        ball.step(LeftPaddle, RightPaddle, 1, 5000); // 1800 pixels at 4 units: over two fields
        const sf::FloatRect box = ball.getGlobalBounds();
        EXPECT_GE(box.left, 0.f);
        EXPECT_LE(box.left + box.width, 800.f);
        EXPECT_GE(box.top, 0.f);
        EXPECT_LE(box.top + box.height, 600.f);

        ball.step(LeftPaddle, RightPaddle, 1, 16);
        EXPECT_EQ(ball.velocity.x > 0.f, c.rightward);
        EXPECT_EQ(ball.velocity.y > 0.f, c.downward);
        EXPECT_EQ(scoreLeft, c.left);
        EXPECT_EQ(scoreRight, c.right);
    }
}

TEST_F(PrallduellBall, InAnOrdinaryFrameABallMayOverlapAWallAndTurnsInTheNextStep) {
    // 1.5 pixels per unit and sixtieth of a second: at 4 units a 16 ms frame carries a ball
    // 5.76 pixels, over the wall's edge from where it starts (well away from the paddles). It
    // stays there, as the move took it, and the next step turns it with the wall's score and
    // sound.
    const struct {
        const char* why;
        unsigned ms;
        float x, y, vx, vy;
        float movedX, movedY;     // where the first step leaves it
        bool rightward, downward; // where it heads after the second
        int left, right;          // and the scores then
        const char* sound;
    } cases[] = {
        {"over the right wall", 16, 775, 100, 4, 0.5f, 780.76f, 100.72f, false, true, 0, -2, TockRightPath},
        {"over the left wall", 16, 2, 100, -4, 0.5f, -3.76f, 100.72f, true, true, -2, 0, TockLeftPath},
        {"through the bottom", 16, 300, 578, 0.5f, 4, 300.72f, 583.76f, true, false, 0, 0, TockPath},
        {"through the top", 16, 300, 2, 0.5f, -4, 300.72f, -3.76f, true, true, 0, 0, TockPath},
        {"a hitch of three frames", 50, 770, 100, 4, 0.5f, 788.f, 102.25f, false, true, 0, -2, TockRightPath},
        {"the longest ordinary frame", 100, 770, 100, 2, 0.5f, 788.f, 104.5f, false, true, 0, -2,
         TockRightPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        scoreLeft = scoreRight = 0;
        heard.clear();
        Ball ball = ballAt(c.x, c.y, c.vx, c.vy);
        ball.step(LeftPaddle, RightPaddle, 1, c.ms);
        EXPECT_NEAR(ball.getPosition().x, c.movedX, 1e-3f);
        EXPECT_NEAR(ball.getPosition().y, c.movedY, 1e-3f);
        EXPECT_TRUE(heard.empty());

        ball.step(LeftPaddle, RightPaddle, 1, 16);
        EXPECT_EQ(ball.velocity.x > 0.f, c.rightward);
        EXPECT_EQ(ball.velocity.y > 0.f, c.downward);
        EXPECT_EQ(scoreLeft, c.left);
        EXPECT_EQ(scoreRight, c.right);
        EXPECT_EQ(heard, std::vector<std::string>{c.sound});
    }
}

TEST_F(PrallduellBall, AFrameLongerThanATenthOfASecondPutsABallPastAWallBackAgainstIt) {
    // 101 ms at 2 units carry the ball 18.18 pixels, from 770 to 788.18: its right edge would
    // stand at 808.18. A stall is no play, so it is put back with its edge on the wall.
    Ball ball = ballAt(770, 100, 2, 0.5f);
    ball.step(LeftPaddle, RightPaddle, 1, 101);
    EXPECT_FLOAT_EQ(ball.getPosition().x, 780.f);
    EXPECT_NEAR(ball.getPosition().y, 104.545f, 1e-3f);
}

TEST_F(PrallduellBall, ANewBallStartsInTheMiddleDiagonallyFromFourDrawsOfRand) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        for (bool hardGame : {false, true}) {
            // What the four draws must give: the signs, then the row, then the column.
            std::srand(seed);
            const bool left = std::rand() % 2 == 1;
            const bool up = std::rand() % 2 == 1;
            const float y = static_cast<float>(std::rand() % 500 + 50);
            const float x = static_cast<float>(std::rand() % 400 + 200);
            const float speed = hardGame ? 2.f : 1.f;

            hard = hardGame;
            std::srand(seed);
            const Ball ball;
            EXPECT_EQ(ball.getPosition(), sf::Vector2f(x, y)) << "seed " << seed;
            EXPECT_EQ(ball.velocity, sf::Vector2f(left ? -speed : speed, up ? -speed : speed))
                << "seed " << seed;
        }
    }
}

} // namespace

} // namespace prallduell
