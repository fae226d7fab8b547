// The split of the multi-ball games: which balls slow down and where the new ones go.
#include "DuelFixture.hpp"

#include "Spielstand.hpp"

#include <cstdlib>

namespace prallduell {

namespace {

using PrallduellSplit = DuelFixture;

// Where the next new ball must start after srand(seed) and the given number of earlier
// balls: four draws each, the signs, the row, the column.
struct Start {
    sf::Vector2f position;
    sf::Vector2f velocity;
};
std::vector<Start> startsFrom(unsigned seed, int balls) {
    std::srand(seed);
    std::vector<Start> starts;
    for (int i = 0; i < balls; ++i) {
        const float vx = std::rand() % 2 == 1 ? -1.f : 1.f;
        const float vy = std::rand() % 2 == 1 ? -1.f : 1.f;
        const float y = static_cast<float>(std::rand() % 500 + 50);
        const float x = static_cast<float>(std::rand() % 400 + 200);
        starts.push_back({sf::Vector2f(x, y), sf::Vector2f(vx, vy)});
    }
    return starts;
}

TEST_F(PrallduellSplit, SlowsEveryBallFasterThanFourAndAHalfToAFifthAndPutsANewOneBeforeIt) {
    mode = SeveralBalls;
    std::vector<Ball> balls;
    balls.push_back(ballAt(10, 10, 5, 3));
    balls.push_back(ballAt(30, 30, 1, 1));
    balls.push_back(ballAt(50, 50, -4.6f, -2));
    balls.push_back(ballAt(70, 70, 4.5f, 1)); // not faster than 4.5
    balls.push_back(ballAt(90, 90, -4.5f, 1));
    const std::vector<Start> fresh = startsFrom(11, 2);

    std::srand(11);
    splitBalls(balls);

    ASSERT_EQ(balls.size(), 7u);
    const struct {
        sf::Vector2f position;
        sf::Vector2f velocity;
    } expected[] = {
        {fresh[0].position, fresh[0].velocity},
        {{10, 10}, {1.f, 0.6f}},
        {{30, 30}, {1, 1}},
        {fresh[1].position, fresh[1].velocity},
        {{50, 50}, {-0.92f, -0.4f}},
        {{70, 70}, {4.5f, 1}},
        {{90, 90}, {-4.5f, 1}},
    };
    for (std::size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE("ball " + std::to_string(i));
        EXPECT_EQ(balls[i].getPosition(), expected[i].position);
        EXPECT_FLOAT_EQ(balls[i].velocity.x, expected[i].velocity.x);
        EXPECT_FLOAT_EQ(balls[i].velocity.y, expected[i].velocity.y);
    }
}

TEST_F(PrallduellSplit, ABallStillFastAfterItsSplitWaitsForTheNextPass) {
    mode = WobblingBalls;
    std::vector<Ball> balls;
    balls.push_back(ballAt(10, 10, 30, -1)); // a fifth is 6, still fast

    splitBalls(balls);
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_FLOAT_EQ(balls[1].velocity.x, 6.f);
    EXPECT_EQ(balls[1].getPosition(), sf::Vector2f(10, 10));

    splitBalls(balls);
    ASSERT_EQ(balls.size(), 3u);
    EXPECT_FLOAT_EQ(balls[2].velocity.x, 1.2f);
    EXPECT_EQ(balls[2].getPosition(), sf::Vector2f(10, 10));
}

TEST_F(PrallduellSplit, ManyFastBallsInAVectorWithoutSpareRoomAllSplitInOnePass) {
    // Every insertion moves the balls to new storage; each is still split exactly once.
    mode = SeveralBalls;
    std::vector<Ball> balls;
    for (int i = 0; i < 40; ++i)
        balls.push_back(ballAt(static_cast<float>(i), 0, i % 2 ? 5.f : -5.f, 2));
    balls.shrink_to_fit();

    splitBalls(balls);

    ASSERT_EQ(balls.size(), 80u);
    for (int i = 0; i < 40; ++i) {
        const Ball& slowed = balls[2 * i + 1];
        EXPECT_EQ(slowed.getPosition(), sf::Vector2f(static_cast<float>(i), 0)) << i;
        EXPECT_FLOAT_EQ(slowed.velocity.x, i % 2 ? 1.f : -1.f) << i;
        EXPECT_FLOAT_EQ(balls[2 * i].velocity.x * balls[2 * i].velocity.x, 1.f) << "new ball before " << i;
    }
}

} // namespace

} // namespace prallduell
