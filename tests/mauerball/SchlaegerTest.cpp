#include "Schlaeger.hpp"
#include "LevelFolder.hpp"
#include "Spiel.hpp"
#include "Spielstand.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace mauerball {

namespace {

TEST(Schlaeger, BoundsLieFlatOnlyAtNinetyAndTwoHundredSeventyDegrees) {
    struct Case {
        float rotation;
        sf::FloatRect bounds;
    } cases[] = {
        {0.f, {100.f - 7.f, 200.f - 50.f, PaddleThickness, PaddleLength}},
        {180.f, {100.f - 7.f, 200.f - 50.f, PaddleThickness, PaddleLength}},
        {90.f, {100.f - 50.f, 200.f - 7.f, PaddleLength, PaddleThickness}},
        {270.f, {100.f - 50.f, 200.f - 7.f, PaddleLength, PaddleThickness}},
        {45.f, {100.f - 7.f, 200.f - 50.f, PaddleThickness, PaddleLength}},
    };
    for (const Case& f : cases) {
        Schläger paddle;
        paddle.setPosition(100.f, 200.f);
        paddle.setRotation(f.rotation);
        EXPECT_EQ(paddle.getBounds(), f.bounds) << f.rotation;
    }
}

TEST(Schlaeger, GlidesNoFasterThanTheLimitOnEachAxis) {
    struct Case {
        sf::Vector2f target;
        float dt;
        sf::Vector2f after;
        const char* why;
    } cases[] = {
        {{1000.f, 0.f}, 0.1f, {27.5f, 0.f}, "275 pixels per second to the right"},
        {{0.f, -1000.f}, 0.2f, {0.f, -55.f}, "and upwards"},
        {{1000.f, 1000.f}, 0.1f, {27.5f, 27.5f}, "a diagonal: each axis at the limit"},
        {{10.f, -5.f}, 0.1f, {10.f, -5.f}, "a near target is reached"},
        {{1000.f, 3.f}, 0.1f, {27.5f, 3.f}, "one axis limited, the other not"},
        {{1000.f, 1000.f}, 0.f, {0.f, 0.f}, "no time, no move"},
    };
    for (const Case& f : cases) {
        Schläger paddle;
        paddle.moveTowards(f.target.x, f.target.y, f.dt);
        EXPECT_NEAR(paddle.getPosition().x, f.after.x, 1e-4f) << f.why;
        EXPECT_NEAR(paddle.getPosition().y, f.after.y, 1e-4f) << f.why;
    }
}

TEST(Schlaeger, TargetsFollowTheMouseWithinTheirLimits) {
    // Half thickness 7, half length 50: the flat paddles keep 2 * 7 + 50 from the sides.
    struct Case {
        sf::Vector2i mouse;
        sf::Vector2f top, left, bottom, right;
        const char* why;
    } cases[] = {
        {{300, 400}, {300.f, 7.f}, {7.f, 400.f}, {300.f, 761.f}, {1017.f, 400.f}, "inside the window"},
        {{-500, -500}, {64.f, 7.f}, {7.f, 50.f}, {64.f, 761.f}, {1017.f, 50.f}, "beyond the top left"},
        {{5000, 5000},
         {960.f, 7.f},
         {7.f, 718.f},
         {960.f, 761.f},
         {1017.f, 718.f},
         "beyond the bottom right"},
        {{64, 50}, {64.f, 7.f}, {7.f, 50.f}, {64.f, 761.f}, {1017.f, 50.f}, "right on the limits"},
    };
    for (const Case& f : cases) {
        const std::array<sf::Vector2f, 4> t = paddleTargets(f.mouse);
        EXPECT_EQ(t[TopPaddle], f.top) << f.why;
        EXPECT_EQ(t[LeftPaddle], f.left) << f.why;
        EXPECT_EQ(t[BottomPaddle], f.bottom) << f.why;
        EXPECT_EQ(t[RightPaddle], f.right) << f.why;
    }
}

TEST(Schlaeger, TheGamesPaddlesGlideFromTheCornerEvenInTheCountdown) {
    LevelFolder folder;
    folder.writeLevel(0, levelText({}));
    Spiel game;
    ASSERT_EQ(phase, Countdown);
    EXPECT_EQ(game.paddles[TopPaddle].getRotation(), 90.f);
    EXPECT_EQ(game.paddles[LeftPaddle].getRotation(), 180.f);
    EXPECT_EQ(game.paddles[BottomPaddle].getRotation(), 270.f);
    EXPECT_EQ(game.paddles[RightPaddle].getRotation(), 0.f);
    for (const Schläger& p : game.paddles)
        EXPECT_EQ(p.getPosition(), sf::Vector2f(0.f, 0.f));

    game.update(0.01f, sf::Vector2i(-500, 5000));
    // 2.75 pixels per axis at most; the top paddle's y target 7 is further than that.
    EXPECT_EQ(game.paddles[TopPaddle].getPosition(), sf::Vector2f(2.75f, 2.75f));
    EXPECT_EQ(game.paddles[LeftPaddle].getPosition(), sf::Vector2f(2.75f, 2.75f));
    // Long enough to arrive (1017 pixels take 3.7 s): they stop at their limits.
    for (int i = 0; i < 400; ++i)
        game.update(0.01f, sf::Vector2i(-500, 5000));
    const sf::Vector2f arrived[] = {{64.f, 7.f}, {7.f, 718.f}, {64.f, 761.f}, {1017.f, 718.f}};
    for (int role = 0; role < 4; ++role) {
        EXPECT_NEAR(game.paddles[role].getPosition().x, arrived[role].x, 1e-3f) << role;
        EXPECT_NEAR(game.paddles[role].getPosition().y, arrived[role].y, 1e-3f) << role;
    }
    EXPECT_EQ(game.ball.getPosition(), sf::Vector2f(75.f, 384.f)) << "the ball waits for the countdown";
}

} // namespace

} // namespace mauerball
