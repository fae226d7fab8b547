#include "Wertung.hpp"
#include "FreshTrainer.hpp"
#include "Highscore.hpp"
#include "Losfolge.hpp"
#include "Resourcemanager.hpp"

#include <SFML/Audio/SoundBuffer.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace kit;

namespace zeigerkunst {

namespace {

using ZeigerkunstWertung = FreshTrainer;

TEST_F(ZeigerkunstWertung, AQuickHitScoresByTheTargetsAgeAndBringsANewTarget) {
    target = boxAt({100.f, 200.f}, {20.f, 30.f});
    score = 50.f;
    click({120, 230}, 1200); // the far corner still counts
    EXPECT_FLOAT_EQ(score, 50.f + 180.f);
    EXPECT_NE(target.shape.getPosition(), sf::Vector2f(100.f, 200.f));
    EXPECT_NE(target.size, sf::Vector2f(20.f, 30.f));
}

TEST_F(ZeigerkunstWertung, ALateHitCostsAndAMissCostsAHundred) {
    target = boxAt({100.f, 200.f}, {20.f, 30.f});
    click({110, 210}, 4500);
    EXPECT_FLOAT_EQ(score, -150.f);

    target = boxAt({100.f, 200.f}, {20.f, 30.f});
    score = 0.f;
    click({121, 210}, 0);
    EXPECT_FLOAT_EQ(score, -100.f);
    EXPECT_EQ(target.shape.getPosition(), sf::Vector2f(100.f, 200.f)) << "a miss leaves the target";
}

struct ClickCase {
    float scoreBefore;
    int targetAgeMs;
    const char* shown; // the score as the end screen shows it, six decimals
};

TEST_F(ZeigerkunstWertung, AHitsPointsLandOnTheScoreInOneRounding) {
    // The points for a hit are worked out exactly and only the new score is rounded to a float;
    // rounding the points first shows as other last decimals on the end screen.
    const ClickCase cases[] = {
        {0.f, 2, "299.799988"},
        {-100.f, 2, "199.800003"},
        {277.f, 2, "576.799988"},
    };
    for (const ClickCase& c : cases) {
        target = boxAt({100.f, 200.f}, {20.f, 30.f});
        score = c.scoreBefore;
        click({110, 210}, c.targetAgeMs);
        EXPECT_EQ(listString(score), c.shown) << c.scoreBefore << " + a hit at " << c.targetAgeMs << " ms";
    }
}

TEST_F(ZeigerkunstWertung, SettingUpAnExerciseChargesTheTargetsAgeAndCopiesTheNewTarget) {
    for (int exercise : {PhaseFollow, PhaseKeepAway}) {
        phase = exercise;
        score = 1000.f;
        std::srand(static_cast<unsigned>(exercise) + 40);
        const DrawnBox newTarget = nextDrawnBox();
        const sf::Color mouseColour = nextDrawnColour();
        std::srand(static_cast<unsigned>(exercise) + 40);

        setUpExercise(30412);

        EXPECT_FLOAT_EQ(score, 1000.f - 30412.f) << exercise;
        EXPECT_EQ(target.shape.getPosition(), newTarget.position) << exercise;
        EXPECT_EQ(target.size, newTarget.size) << exercise;
        EXPECT_EQ(target.velocity, newTarget.velocity) << exercise;
        EXPECT_EQ(target.shape.getFillColor(), newTarget.colour) << exercise;
        // The mouse box is the new target in all but its colour, drawn after it.
        EXPECT_EQ(mouseBox.shape.getPosition(), newTarget.position) << exercise;
        EXPECT_EQ(mouseBox.size, newTarget.size) << exercise;
        EXPECT_EQ(mouseBox.shape.getSize(), newTarget.size) << exercise;
        EXPECT_EQ(mouseBox.velocity, newTarget.velocity) << exercise;
        EXPECT_EQ(mouseBox.shape.getFillColor(), mouseColour) << exercise;
    }
}

TEST_F(ZeigerkunstWertung, TheToneIsReadiedForFollowingAndStoppedForKeepingAway) {
    phase = PhaseFollow;
    setUpExercise(0);
    ASSERT_NE(sound.getBuffer(), nullptr);
    EXPECT_GT(sound.getBuffer()->getDuration(), sf::Time::Zero) << "Tuuuut.ogg from the data folder";
    EXPECT_FLOAT_EQ(sound.getPitch(), 1.f);
    followStep({0, 0}, 16.f, 0);
    EXPECT_EQ(sound.getStatus(), sf::Sound::Playing);
    EXPECT_TRUE(sound.getLoop());

    phase = PhaseKeepAway;
    setUpExercise(0);
    EXPECT_EQ(sound.getStatus(), sf::Sound::Stopped);
    keepAwayStep({0, 0}, {300, 300}, 16.f, 0);
    EXPECT_EQ(sound.getStatus(), sf::Sound::Stopped) << "keeping away is silent";
}

struct TrackingCase {
    const char* name;
    int phase;
    sf::Vector2i mouse;
    float ms;
    int titleMs;
    float distance;
    float scoreChange;
};

TEST_F(ZeigerkunstWertung, FollowingLosesAndKeepingAwayWinsByTheDistance) {
    // The target's corner is at (200, 100).
    const TrackingCase cases[] = {
        {"follow, on the corner", PhaseFollow, {200, 100}, 16.f, 10000, 0.f, 0.f},
        {"follow, 30 right 40 down", PhaseFollow, {230, 140}, 16.f, 10000, 70.f, -70.f * 16.f * 0.001f},
        {"follow, up and left", PhaseFollow, {150, 20}, 20.f, 10000, 130.f, -130.f * 20.f * 0.001f},
        {"follow, inside the grace", PhaseFollow, {230, 140}, 16.f, 3000, 70.f, 0.f},
        {"follow, just past the grace", PhaseFollow, {230, 140}, 16.f, 3001, 70.f, -1.12f},
        {"keep away, 30 right 40 down", PhaseKeepAway, {230, 140}, 16.f, 10000, 70.f, 70.f * 16.f * 0.0001f},
        {"keep away, far", PhaseKeepAway, {799, 599}, 10.f, 10000, 1098.f, 1.098f},
        {"keep away, inside the grace", PhaseKeepAway, {799, 599}, 10.f, 2999, 1098.f, 0.f},
    };
    for (const TrackingCase& c : cases) {
        phase = c.phase;
        sound.setBuffer(resources().get<sf::SoundBuffer>("Tuuuut.ogg"));
        target = boxAt({200.f, 100.f}, {20.f, 20.f});
        score = 500.f;
        trackingStep(mouseBox, c.mouse, c.ms, c.phase == PhaseFollow ? -1.f : 1.f, c.titleMs);
        EXPECT_EQ(mouseBox.shape.getPosition(), sf::Vector2f(c.mouse)) << c.name;
        EXPECT_NEAR(score - 500.f, c.scoreChange, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(distance(target.shape.getPosition(), mouseBox.shape.getPosition()), c.distance)
            << c.name;
        if (c.phase == PhaseFollow) {
            EXPECT_NEAR(sound.getVolume(), c.distance, 1e-3f) << c.name;
            EXPECT_NEAR(sound.getPitch(), 0.6f + 0.001f * c.distance, 1e-6f) << c.name;
        }
    }
}

TEST_F(ZeigerkunstWertung, TheScoreOverAStretchDependsOnTimeNotOnTheFrameRate) {
    // One second at 30, 60 and 240 frames per second with the pointer 100 pixels off.
    for (int exercise : {PhaseFollow, PhaseKeepAway}) {
        float totals[3];
        const int rates[] = {30, 60, 240};
        for (int r = 0; r < 3; ++r) {
            phase = exercise;
            score = 0.f;
            target = boxAt({200.f, 100.f}, {20.f, 20.f});
            for (int frame = 0; frame < rates[r]; ++frame)
                trackingStep(mouseBox, {250, 150}, 1000.f / rates[r], exercise == PhaseFollow ? -1.f : 1.f,
                             5000);
            totals[r] = score;
        }
        const float expected = exercise == PhaseFollow ? -100.f : 10.f;
        for (float total : totals)
            EXPECT_NEAR(total, expected, 1e-3f) << "exercise " << exercise;
    }
}

TEST_F(ZeigerkunstWertung, KeepingAwayPutsTheTargetWhereThePointerWasSampled) {
    phase = PhaseKeepAway;
    target = boxAt({200.f, 100.f}, {20.f, 20.f});
    score = 0.f;
    keepAwayStep({300, 250}, {340, 280}, 16.f, 5000);
    EXPECT_EQ(target.shape.getPosition(), sf::Vector2f(300.f, 250.f));
    EXPECT_EQ(mouseBox.shape.getPosition(), sf::Vector2f(340.f, 280.f));
    EXPECT_NEAR(score, 70.f * 16.f * 0.0001f, 1e-5f);

    // A pointer at rest where it was sampled earns nothing.
    score = 0.f;
    keepAwayStep({340, 280}, {340, 280}, 16.f, 5000);
    EXPECT_FLOAT_EQ(score, 0.f);
}

} // namespace

} // namespace zeigerkunst
