#include "Box.hpp"
#include "FreshTrainer.hpp"
#include "Losfolge.hpp"

#include <SFML/System/Sleep.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace zeigerkunst {

namespace {

TEST(ZeigerkunstBox, MadeBoxesLieInsideTheWindowWithTheirRanges) {
    for (int i = 0; i < 2000; ++i) {
        const Box box = makeBox();
        const sf::Vector2f at = box.shape.getPosition();
        ASSERT_GE(box.size.x, 15.f);
        ASSERT_LE(box.size.x, 34.f);
        ASSERT_GE(box.size.y, 15.f);
        ASSERT_LE(box.size.y, 34.f);
        ASSERT_EQ(box.shape.getSize(), box.size);
        ASSERT_GE(box.velocity.x, -100.f);
        ASSERT_LE(box.velocity.x, 99.f);
        ASSERT_GE(box.velocity.y, -100.f);
        ASSERT_LE(box.velocity.y, 99.f);
        ASSERT_GE(at.x, 0.f);
        ASSERT_GE(at.y, 0.f);
        ASSERT_LE(at.x + box.size.x, 800.f);
        ASSERT_LE(at.y + box.size.y, 600.f);
        const sf::Color colour = box.shape.getFillColor();
        ASSERT_EQ(colour.a, 255);
        for (sf::Uint8 channel : {colour.r, colour.g, colour.b}) {
            ASSERT_GE(channel, 50);
            ASSERT_LE(channel, 254);
        }
    }
}

TEST(ZeigerkunstBox, ABoxTakesItsNumbersFromTheSequenceInItsOrder) {
    for (unsigned seed : {1u, 7u, 2024u}) {
        std::srand(seed);
        const DrawnBox expected[] = {nextDrawnBox(), nextDrawnBox()};
        std::srand(seed);
        for (const DrawnBox& drawn : expected) {
            const Box box = makeBox();
            EXPECT_EQ(box.velocity, drawn.velocity) << "seed " << seed;
            EXPECT_EQ(box.size, drawn.size) << "seed " << seed;
            EXPECT_EQ(box.shape.getSize(), drawn.size) << "seed " << seed;
            EXPECT_EQ(box.shape.getFillColor(), drawn.colour) << "seed " << seed;
            EXPECT_EQ(box.shape.getPosition(), drawn.position) << "seed " << seed;
        }
    }
}

struct WanderCase {
    const char* name;
    sf::Vector2f position;
    sf::Vector2f velocity;
    float ms;
    sf::Vector2f expected;
};

TEST(ZeigerkunstBox, WanderingStopsAtEachWindowEdge) {
    const sf::Vector2f size(20.f, 30.f);
    const WanderCase cases[] = {
        {"free in the middle", {400.f, 300.f}, {50.f, -20.f}, 100.f, {405.f, 298.f}},
        {"left edge, moving left", {0.f, 300.f}, {-100.f, 0.f}, 1000.f, {0.f, 300.f}},
        {"near the left edge", {3.f, 300.f}, {-100.f, 0.f}, 100.f, {0.f, 300.f}},
        {"right edge", {780.f, 300.f}, {99.f, 0.f}, 500.f, {780.f, 300.f}},
        {"near the right edge", {775.f, 300.f}, {99.f, 0.f}, 100.f, {780.f, 300.f}},
        {"top edge", {400.f, 0.f}, {0.f, -100.f}, 500.f, {400.f, 0.f}},
        {"near the top edge", {400.f, 4.f}, {10.f, -100.f}, 100.f, {401.f, 0.f}},
        {"bottom edge", {400.f, 570.f}, {0.f, 99.f}, 500.f, {400.f, 570.f}},
        {"near the bottom edge", {400.f, 565.f}, {-10.f, 99.f}, 100.f, {399.f, 570.f}},
        {"into a corner", {2.f, 568.f}, {-100.f, 99.f}, 1000.f, {0.f, 570.f}},
        {"away from an edge", {0.f, 300.f}, {40.f, 0.f}, 250.f, {10.f, 300.f}},
    };
    for (const WanderCase& c : cases) {
        Box box = boxAt(c.position, size, c.velocity);
        wander(box, c.ms);
        EXPECT_FLOAT_EQ(box.shape.getPosition().x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(box.shape.getPosition().y, c.expected.y) << c.name;
        EXPECT_EQ(box.velocity, c.velocity) << c.name << ": a young course does not turn";
    }
}

TEST(ZeigerkunstBox, ABoxAgainstTheLeftEdgeStaysThereFrameAfterFrame) {
    Box box = boxAt({0.f, 200.f}, {15.f, 15.f}, {-60.f, 0.f});
    for (int frame = 0; frame < 20; ++frame)
        wander(box, 16.f);
    EXPECT_EQ(box.shape.getPosition(), sf::Vector2f(0.f, 200.f));
    EXPECT_EQ(box.velocity, sf::Vector2f(-60.f, 0.f));
}

TEST(ZeigerkunstBox, WanderingTheSameTimeInSmallOrLargeStepsEndsAlike) {
    Box small = boxAt({100.f, 100.f}, {20.f, 20.f}, {37.f, -23.f});
    Box large = small;
    for (int frame = 0; frame < 10; ++frame)
        wander(small, 8.f);
    wander(large, 80.f);
    EXPECT_NEAR(small.shape.getPosition().x, large.shape.getPosition().x, 1e-3f);
    EXPECT_NEAR(small.shape.getPosition().y, large.shape.getPosition().y, 1e-3f);
}

TEST(ZeigerkunstBox, AnOldCourseTurnsSoonAndTheNewOneIsKeptAgain) {
    Box box = boxAt({400.f, 300.f}, {20.f, 20.f}, {0.f, 0.f});
    sf::sleep(sf::milliseconds(420));
    std::srand(3);
    // One chance in five per frame: a hundred frames without a turn would be a fault.
    int frames = 0;
    while (box.turnClock.getElapsedTime() > sf::milliseconds(400) && frames < 100) {
        wander(box, 1.f);
        ++frames;
    }
    ASSERT_LT(frames, 100) << "an old course never turned";
    EXPECT_NE(box.velocity, sf::Vector2f(0.f, 0.f));
    EXPECT_GE(std::min(box.velocity.x, box.velocity.y), -100.f);
    EXPECT_LE(std::max(box.velocity.x, box.velocity.y), 99.f);
    // The new course is young again: it holds for frame after frame.
    const sf::Vector2f course = box.velocity;
    for (int frame = 0; frame < 50; ++frame)
        wander(box, 1.f);
    EXPECT_EQ(box.velocity, course);
}

struct HitCase {
    sf::Vector2i mouse;
    bool hit;
};

TEST(ZeigerkunstBox, ClicksHitTheBoxEdgesIncluded) {
    // 20 wide and 30 high at (100, 200): x 100..120, y 200..230 count.
    const Box box = boxAt({100.f, 200.f}, {20.f, 30.f});
    const HitCase cases[] = {
        {{110, 215}, true},  {{100, 200}, true},  {{120, 215}, true},  {{110, 230}, true},
        {{120, 230}, true},  {{121, 215}, false}, {{110, 231}, false}, {{99, 215}, false},
        {{110, 199}, false}, {{121, 231}, false}, {{0, 0}, false},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(hits(box, c.mouse), c.hit) << "click at " << c.mouse.x << ", " << c.mouse.y;
}

} // namespace

} // namespace zeigerkunst
