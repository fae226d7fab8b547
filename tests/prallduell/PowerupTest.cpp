// The power-up: where and when it appears, how long it stays, and what a touch does.
#include "DuelFixture.hpp"

#include "Powerup.hpp"
#include "Resourcemanager.hpp"
#include "TimeSource.hpp"

#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cstdlib>

using namespace kit;

namespace prallduell {

namespace {

const char* const DongPath = "Sound/Dong.wav";

// A seed whose first draw places nothing.
unsigned quietSeed() {
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (std::rand() % 100 != 0)
            return seed;
    }
}

class PrallduellPowerup : public DuelFixture {
protected:
    Powerup powerup;
    std::vector<Ball> far{ballAt(700, 550, 1, 1)}; // nowhere near the middle
};

TEST_F(PrallduellPowerup, IsPlacedFromFourDrawsWhenTheFirstIsAMultipleOfAHundred) {
    const unsigned seed = placingSeed();
    std::srand(seed);
    std::rand();
    const float y = static_cast<float>(std::rand() % 575);
    const float x = static_cast<float>(std::rand() % 400 + 200);
    const int kind = std::rand() % 4;

    std::srand(seed);
    EXPECT_EQ(powerup.step(far), Powerup::Nothing);
    ASSERT_TRUE(powerup.active());
    EXPECT_EQ(powerup.getPosition(), sf::Vector2f(x, y));
    EXPECT_EQ(powerup.kind(), kind);
    EXPECT_EQ(powerup.getTexture(),
              &resources().get<sf::Texture>("Grafik/PU" + std::to_string(kind + 1) + ".png"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(PrallduellPowerup, IsNotPlacedWhenTheFirstDrawIsNoMultipleOfAHundred) {
    std::srand(quietSeed());
    EXPECT_EQ(powerup.step(far), Powerup::Nothing);
    EXPECT_FALSE(powerup.active());
}

TEST_F(PrallduellPowerup, ABallOnTheSpotTakesItInTheFrameItIsPlaced) {
    const unsigned seed = placingSeed();
    std::srand(seed);
    std::rand();
    const float y = static_cast<float>(std::rand() % 575);
    const float x = static_cast<float>(std::rand() % 400 + 200);
    const int kind = std::rand() % 4;
    const int expected = kind == 0 ? (x >= 387.5f ? 1 : 0) : kind == 1 ? 99 : kind;

    std::vector<Ball> balls{ballAt(x, y, 1, 1)};
    std::srand(seed);
    EXPECT_EQ(powerup.step(balls), expected) << "kind " << kind;
    EXPECT_FALSE(powerup.active());
    EXPECT_EQ(heard, std::vector<std::string>{DongPath});
}

TEST_F(PrallduellPowerup, IsAFortyPixelSquareThatABallTouchesEdgeOnEdge) {
    const struct {
        float x, y; // the 20 x 20 ball's corner, the square's at (300, 300)
        bool touches;
    } cases[] = {
        {280, 300, true}, {279.5f, 300, false}, {340, 300, true},  {340.5f, 300, false},
        {300, 280, true}, {300, 279.5f, false}, {300, 340, true},  {300, 340.5f, false},
        {280, 280, true}, {340, 340, true},     {341, 341, false},
    };
    for (const auto& c : cases) {
        Powerup square;
        square.place(sf::Vector2f(300, 300), Powerup::Slow);
        std::vector<Ball> balls{ballAt(c.x, c.y, 1, 1)};
        EXPECT_EQ(square.step(balls), c.touches ? 2 : 99) << c.x << ", " << c.y;
        EXPECT_EQ(square.active(), !c.touches);
    }
}

TEST_F(PrallduellPowerup, AJamLeftOfTheMiddleJamsTheLeftPaddleFromItOnTheRight) {
    const struct {
        float x;
        int result;
    } cases[] = {{200, 0}, {387, 0}, {387.5f, 1}, {599, 1}};
    for (const auto& c : cases) {
        Powerup jam;
        jam.place(sf::Vector2f(c.x, 100), Powerup::Jam);
        std::vector<Ball> balls{ballAt(c.x, 100, 1, 1)};
        EXPECT_EQ(jam.step(balls), c.result) << c.x;
    }
}

TEST_F(PrallduellPowerup, AReversalTurnsEveryBallOnItEachWithItsOwnDong) {
    powerup.place(sf::Vector2f(300, 300), Powerup::Reverse);
    std::vector<Ball> balls{ballAt(300, 300, 1, 2), ballAt(500, 500, 1, 1), ballAt(310, 320, -3, 1)};

    EXPECT_EQ(powerup.step(balls), Powerup::Nothing);

    EXPECT_EQ(balls[0].velocity, sf::Vector2f(-1, -2));
    EXPECT_EQ(balls[1].velocity, sf::Vector2f(1, 1));
    EXPECT_EQ(balls[2].velocity, sf::Vector2f(3, -1));
    EXPECT_EQ(heard, (std::vector<std::string>{DongPath, DongPath}));
    EXPECT_FALSE(powerup.active());
}

TEST_F(PrallduellPowerup, SlowAndFastAreReturnedAsTheirKind) {
    for (int kind : {Powerup::Slow, Powerup::Fast}) {
        Powerup speed;
        speed.place(sf::Vector2f(300, 300), kind);
        std::vector<Ball> balls{ballAt(310, 310, 1, 1)};
        EXPECT_EQ(speed.step(balls), kind);
        EXPECT_EQ(balls[0].velocity, sf::Vector2f(1, 1)) << "the ball itself is left alone";
    }
}

TEST_F(PrallduellPowerup, StaysTenSecondsAndIsStillTakenInTheFrameItsTimeRunsOut) {
    powerup.place(sf::Vector2f(300, 300), Powerup::Fast);
    TimeSource::advance(sf::milliseconds(9999));
    EXPECT_EQ(powerup.step(far), Powerup::Nothing);
    EXPECT_TRUE(powerup.active()) << "9999 ms";
    TimeSource::advance(sf::milliseconds(1));
    EXPECT_EQ(powerup.step(far), Powerup::Nothing);
    EXPECT_FALSE(powerup.active()) << "10000 ms";

    std::srand(quietSeed());
    std::vector<Ball> onIt{ballAt(300, 300, 1, 1)};
    EXPECT_EQ(powerup.step(onIt), Powerup::Nothing) << "gone: nothing to take";

    Powerup late;
    late.place(sf::Vector2f(300, 300), Powerup::Fast);
    TimeSource::advance(sf::milliseconds(10000));
    EXPECT_EQ(late.step(onIt), Powerup::Hurried);
    EXPECT_EQ(heard, std::vector<std::string>{DongPath});
}

TEST_F(PrallduellPowerup, IsPlacedInOneFrameInAHundredAsEveryKindAnywhereInTheMiddleOfTheField) {
    // Frames of a running match with no power-up on the field, each placing one with a chance
    // of 1 in 100; every one placed is left to its ten seconds and goes.
    std::srand(2026);
    const int frames = 100000;
    int placed = 0;
    int kinds[4] = {};
    sf::Vector2f least(1e9f, 1e9f), most(-1e9f, -1e9f);
    for (int frame = 0; frame < frames; ++frame) {
        powerup.step(far);
        if (!powerup.active())
            continue;
        ++placed;
        ++kinds[powerup.kind()];
        const sf::Vector2f at = powerup.getPosition();
        least = sf::Vector2f(std::min(least.x, at.x), std::min(least.y, at.y));
        most = sf::Vector2f(std::max(most.x, at.x), std::max(most.y, at.y));
        TimeSource::advance(sf::milliseconds(10000));
        powerup.step(far);
        ASSERT_FALSE(powerup.active());
    }
    // 1000 expected; one in 90 would give some 1111, one in 110 some 909.
    EXPECT_NEAR(placed, 1000, 60);
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_NEAR(kinds[kind], 250, 60) << "kind " << kind;
    // Its corner lies 200..599 across and 0..574 down.
    EXPECT_GE(least.x, 200.f);
    EXPECT_LT(least.x, 205.f);
    EXPECT_LE(most.x, 599.f);
    EXPECT_GT(most.x, 594.f);
    EXPECT_GE(least.y, 0.f);
    EXPECT_LT(least.y, 6.f);
    EXPECT_LE(most.y, 574.f);
    EXPECT_GT(most.y, 568.f);
}

} // namespace

} // namespace prallduell
