#include "Ball.hpp"
#include "LevelFolder.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace mauerball {

namespace {

const sf::FloatRect Window(0.f, 0.f, 1024.f, 768.f);

TEST(Ball, StartsLeftOfTheGridUpAndToTheLeft) {
    Ball ball;
    EXPECT_EQ(ball.getPosition(), sf::Vector2f(75.f, 384.f));
    EXPECT_EQ(ball.angle, -135.f);
    EXPECT_EQ(ball.speed, 250.f);
    EXPECT_EQ(ball.getBounds(), sf::FloatRect(75.f - BallHalf, 384.f - BallHalf, BallSize, BallSize));
}

TEST(Ball, BouncesOffTheWindowEdges) {
    struct Case {
        sf::Vector2f at;
        float angle;
        bool touched;
        float angleAfter;
        sf::Vector2f atAfter; // only the centre is clamped into the window
        const char* why;
    } cases[] = {
        {{8.f, 300.f}, 200.f, true, -20.f, {8.f, 300.f}, "left edge, the ball half out"},
        {{-30.f, 300.f},
         170.f,
         true,
         10.f,
         {0.f, 300.f},
         "beyond the left edge: the centre comes back to it"},
        {{1020.f, 300.f}, 10.f, true, 170.f, {1020.f, 300.f}, "right edge"},
        {{1100.f, 300.f}, 10.f, true, 170.f, {1024.f, 300.f}, "beyond the right edge"},
        {{500.f, 5.f}, -90.f, true, 450.f, {500.f, 5.f}, "top edge"},
        {{500.f, -40.f}, -60.f, true, 420.f, {500.f, 0.f}, "beyond the top edge"},
        {{500.f, 770.f}, 90.f, true, 270.f, {500.f, 768.f}, "bottom edge"},
        {{3.f, 3.f}, -135.f, true, -315.f, {3.f, 3.f}, "a corner turns it back on itself"},
        {{512.f, 384.f}, 30.f, false, 30.f, {512.f, 384.f}, "the middle"},
        {{9.f, 384.f}, 180.f, false, 180.f, {9.f, 384.f}, "touching the edge exactly is no contact"},
        {{8.9f, 384.f}, 180.f, true, 0.f, {8.9f, 384.f}, "a tenth of a pixel over it is"},
        {{5.f, 300.f}, 20.f, false, 20.f, {5.f, 300.f}, "half out at the left but flying back in"},
        {{1100.f, 300.f}, 170.f, false, 170.f, {1100.f, 300.f}, "beyond the right edge, flying back"},
        {{500.f, 764.f}, -80.f, false, -80.f, {500.f, 764.f}, "in the bottom edge, flying up"},
        {{3.f, 3.f}, 45.f, false, 45.f, {3.f, 3.f}, "in a corner, flying out of it"},
        {{3.f, 3.f}, -45.f, true, 405.f, {3.f, 3.f}, "in a corner, flying along one edge into the other"},
    };
    for (const Case& f : cases) {
        Ball ball;
        ball.setPosition(f.at);
        ball.angle = f.angle;
        EXPECT_EQ(ball.bounceOffWalls(Window), f.touched) << f.why;
        EXPECT_FLOAT_EQ(ball.angle, f.angleAfter) << f.why;
        EXPECT_EQ(ball.getPosition(), f.atAfter) << f.why;
    }
}

TEST(Ball, BouncesOffABrickByTheSteepnessOfItsFlight) {
    const sf::FloatRect brick(400.f, 300.f, BrickWidth, BrickHeight);
    struct Case {
        sf::Vector2f at;
        float angle;
        bool bounced;
        float angleAfter;
        const char* why;
    } cases[] = {
        {{421.f, 300.f - BallHalf + 2.f}, 90.f, true, 270.f, "straight down turns straight up"},
        {{400.f - BallHalf + 2.f, 315.f}, 0.f, true, 180.f, "straight right turns straight left"},
        {{421.f, 330.f + BallHalf - 2.f}, -90.f, true, 450.f, "straight up from below"},
        {{400.f - BallHalf + 2.f, 300.f - BallHalf + 2.f},
         60.f,
         true,
         300.f,
         "steeper than 45: turns vertically"},
        {{400.f - BallHalf + 2.f, 300.f - BallHalf + 2.f},
         30.f,
         true,
         150.f,
         "flatter than 45: horizontally"},
        {{400.f - BallHalf + 2.f, 300.f - BallHalf + 2.f},
         45.f,
         true,
         -135.f,
         "the exact diagonal turns back"},
        {{421.f, 200.f}, 90.f, false, 90.f, "not touching"},
        {{421.f, 300.f - BallHalf + 2.f}, -90.f, false, -90.f, "in the top, already flying up out of it"},
        {{400.f - BallHalf + 2.f, 315.f}, 180.f, false, 180.f, "in the left side, already flying left"},
        {{400.f - BallHalf + 2.f, 300.f - BallHalf + 2.f},
         -60.f,
         false,
         -60.f,
         "steep into the corner's side but up, away from the middle"},
    };
    for (const Case& f : cases) {
        Ball ball;
        ball.setPosition(f.at);
        ball.angle = f.angle;
        EXPECT_EQ(ball.bounceOffBrick(brick), f.bounced) << f.why;
        EXPECT_FLOAT_EQ(ball.angle, f.angleAfter) << f.why;
    }
}

TEST(Ball, ABrickOverlappedASecondAgoIsNotBouncedOff) {
    // A long row of bricks as one rectangle: the ball flying along it overlapped it a second
    // (250 pixels) ago already.
    const sf::FloatRect row(0.f, 300.f, 1024.f, BrickHeight);
    Ball ball;
    ball.setPosition(500.f, 310.f);
    ball.angle = 0.f;
    EXPECT_FALSE(ball.bounceOffBrick(row));
    EXPECT_EQ(ball.angle, 0.f);
    // A brick that begins just over a second of flight behind the ball, and reaches on past
    // it so that the ball flies toward its middle, is bounced off.
    const sf::FloatRect reaching(260.f, 300.f, 500.f, BrickHeight);
    EXPECT_TRUE(ball.bounceOffBrick(reaching));
    EXPECT_EQ(ball.angle, 180.f);
}

TEST(Ball, AStepFollowsItsDirection) {
    Ball ball;
    ball.angle = -135.f;
    const sf::Vector2f s = ball.step(0.1f);
    EXPECT_NEAR(s.x, -25.f * std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(s.y, -25.f * std::sqrt(0.5f), 1e-4f);
    ball.angle = 495.f; // never normalised: the same as 135
    EXPECT_NEAR(ball.step(1.f).x, -250.f * std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(ball.step(1.f).y, 250.f * std::sqrt(0.5f), 1e-3f);
}

} // namespace

} // namespace mauerball
