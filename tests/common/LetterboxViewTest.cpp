#include "LetterboxView.hpp"

#include <gtest/gtest.h>

#include <ostream>

using namespace kit;

namespace {

// The scene scaled by min(window / scene) on both axes, centred; the numbers worked out by hand.
struct Fit {
    const char* what;
    sf::Vector2u scene;
    sf::Vector2u window;
    sf::IntRect expected; // where the scene lands, in window pixels
};

void PrintTo(const Fit& f, std::ostream* os) {
    *os << f.what;
}

class LetterboxFit : public testing::TestWithParam<Fit> {};

TEST_P(LetterboxFit, ScalesTheSceneToFitAndCentresIt) {
    const Fit& f = GetParam();
    const sf::IntRect at = LetterboxView(f.scene).scenePixels(f.window);
    EXPECT_EQ(at.left, f.expected.left);
    EXPECT_EQ(at.top, f.expected.top);
    EXPECT_EQ(at.width, f.expected.width);
    EXPECT_EQ(at.height, f.expected.height);
    // The view always shows the whole scene, never more or less of it.
    const sf::View view = LetterboxView(f.scene).viewFor(f.window);
    EXPECT_EQ(view.getSize(), sf::Vector2f(f.scene));
    EXPECT_EQ(view.getCenter(), sf::Vector2f(f.scene) * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    testing::Values(
        Fit{"800x600 in its own window", {800, 600}, {800, 600}, {0, 0, 800, 600}},
        // 1.6 across, 1.7067 down: 1.6, 1280 x 960, 32 rows of bar above and below.
        Fit{"800x600 on 1280x1024", {800, 600}, {1280, 1024}, {0, 32, 1280, 960}},
        // 2.4 across, 1.8 down: 1.8, 1440 x 1080, 240 columns of bar each side.
        Fit{"800x600 on 1920x1080", {800, 600}, {1920, 1080}, {240, 0, 1440, 1080}},
        Fit{"800x600 doubled, no bars", {800, 600}, {1600, 1200}, {0, 0, 1600, 1200}},
        Fit{"800x600 in a wider window of its height", {800, 600}, {1000, 600}, {100, 0, 800, 600}},
        Fit{"1024x768 in its own window", {1024, 768}, {1024, 768}, {0, 0, 1024, 768}},
        // 1.25 across, 1.333 down: 1.25, 1280 x 960, 32 rows above and below.
        Fit{"1024x768 on 1280x1024", {1024, 768}, {1280, 1024}, {0, 32, 1280, 960}},
        // 1.875 across, 1.40625 down: 1.40625, 1440 x 1080, 240 columns each side.
        Fit{"1024x768 on 1920x1080", {1024, 768}, {1920, 1080}, {240, 0, 1440, 1080}},
        // Not enlarged at all; (1366 - 1024) / 2 = 171 columns each side.
        Fit{"1024x768 on 1366x768", {1024, 768}, {1366, 768}, {171, 0, 1024, 768}},
        // Shrunk: 0.5 across, 0.651 down: 0.5, 512 x 384, (500 - 384) / 2 = 58 rows each side.
        Fit{"1024x768 in 512x500", {1024, 768}, {512, 500}, {0, 58, 512, 384}}));

struct Point {
    const char* what;
    sf::Vector2u scene;
    sf::Vector2u window;
    sf::Vector2i pixel;    // in the window
    sf::Vector2f expected; // in the scene
    sf::Vector2i expectedPixel;
};

void PrintTo(const Point& p, std::ostream* os) {
    *os << p.what;
}

class LetterboxMapping : public testing::TestWithParam<Point> {};

TEST_P(LetterboxMapping, FindsThePointOfTheSceneUnderAWindowPixel) {
    const Point& p = GetParam();
    const LetterboxView view(p.scene);
    const sf::Vector2f at = view.toScene(p.pixel, p.window);
    EXPECT_FLOAT_EQ(at.x, p.expected.x);
    EXPECT_FLOAT_EQ(at.y, p.expected.y);
    EXPECT_EQ(view.toScenePixel(p.pixel, p.window), p.expectedPixel);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, LetterboxMapping,
    testing::Values(
        Point{"own window: unchanged", {800, 600}, {800, 600}, {123, 456}, {123.f, 456.f}, {123, 456}},
        // 800x600 on 1280x1024: scene pixel = (x / 1.6, (y - 32) / 1.6).
        Point{"first pixel under the top bar", {800, 600}, {1280, 1024}, {0, 32}, {0.f, 0.f}, {0, 0}},
        Point{"the middle", {800, 600}, {1280, 1024}, {640, 512}, {400.f, 300.f}, {400, 300}},
        Point{"last pixel above the bottom bar",
              {800, 600},
              {1280, 1024},
              {1279, 991},
              {799.375f, 599.375f},
              {799, 599}},
        Point{"in the top bar: above the scene",
              {800, 600},
              {1280, 1024},
              {100, 10},
              {62.5f, -13.75f},
              {62, -14}},
        Point{"one row into the top bar", {800, 600}, {1280, 1024}, {0, 31}, {0.f, -0.625f}, {0, -1}},
        Point{"in the bottom bar: below the scene",
              {800, 600},
              {1280, 1024},
              {100, 1000},
              {62.5f, 605.f},
              {62, 605}},
        // 1024x768 on 1280x1024: (x / 1.25, (y - 32) / 1.25); "Beenden"'s middle (914, 733).
        Point{"the brick game's quit button",
              {1024, 768},
              {1280, 1024},
              {1143, 948},
              {914.4f, 732.8f},
              {914, 732}},
        // 1024x768 on 1920x1080: ((x - 240) / 1.40625, y / 1.40625).
        Point{"wide screen: the middle", {1024, 768}, {1920, 1080}, {960, 540}, {512.f, 384.f}, {512, 384}},
        Point{"wide screen: the left bar's last column",
              {1024, 768},
              {1920, 1080},
              {239, 0},
              {-0.7111111f, 0.f},
              {-1, 0}},
        Point{"wide screen: the right bar",
              {1024, 768},
              {1920, 1080},
              {1700, 100},
              {1038.2222f, 71.111111f},
              {1038, 71}}));

} // namespace
