#pragma once

#include "Ball.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prallduell {

// Every test starts at 0 : 0 in the easy one-ball game, with the program's time source
// stopped (the duel's clocks move only when the test moves it, kit::TimeSource::advance) and
// every sound it plays written down.
class DuelFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The sounds played since the test began, by path.
    std::vector<std::string> heard;
};

// Balls in the tests are 20 x 20 pixels, whatever the picture's size.
constexpr float BallSize = 20.f;

// A ball with its corner at (x, y), flying at (vx, vy), not turned.
Ball ballAt(float x, float y, float vx, float vy);

// The paddles where the duel starts them: the left one covers x 4..20, the right one
// 780..796, both y 260..350.
extern const sf::FloatRect LeftPaddle;
extern const sf::FloatRect RightPaddle;

// The first seed from which rand() yields, in its first draw, a multiple of 100: with it a
// power-up is placed in the first step.
unsigned placingSeed();

} // namespace prallduell
