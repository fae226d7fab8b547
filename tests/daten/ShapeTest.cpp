// The painting kit: smooth edges must still add up to the shape's true area, or every
// symbol on the cards comes out too fat or too thin.

#include "Shape.hpp"
#include "Canvas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

float paintedArea(const Shape& shape) {
    Canvas picture(100, 100);
    picture.fill(shape, rgb(255, 255, 255));
    float sum = 0.f;
    for (unsigned y = 0; y < 100; ++y)
        for (unsigned x = 0; x < 100; ++x)
            sum += picture.pixel(x, y).a;
    return sum;
}

} // namespace

TEST(Form, PaintedAreaMatchesTheShape) {
    constexpr float kPi = 3.14159265f;
    struct Case {
        std::string name;
        Shape shape;
        float area;
    };
    const Case cases[] = {
        {"circle", circle({50.3f, 49.6f}, 20.f), kPi * 400.f},
        {"ellipse", ellipse({50.f, 50.f}, 30.f, 12.f), kPi * 360.f},
        {"box", rectangle({10.5f, 20.f, 60.5f, 50.f}), 1500.f},
        {"rounded box", rectangle({10.f, 10.f, 90.f, 50.f}, 10.f), 3200.f - (4.f - kPi) * 100.f},
        {"triangle", polygon({{10.f, 90.f}, {90.f, 90.f}, {50.f, 10.f}}), 3200.f},
        {"concave arrow", polygon({{10.f, 10.f}, {90.f, 50.f}, {10.f, 90.f}, {40.f, 50.f}}), 2000.f},
        {"ring", ring({50.f, 50.f}, 10.f, 30.f), kPi * 800.f},
        {"round line", line({20.f, 50.f}, {80.f, 50.f}, 10.f), 600.f + kPi * 25.f},
        {"two overlapping boxes", unite(rectangle({10, 10, 50, 50}), rectangle({30, 30, 70, 70})), 2800.f},
        {"box less a box", without(rectangle({10, 10, 50, 50}), rectangle({30, 30, 70, 70})), 1200.f},
        {"turned and doubled", moved(rectangle({-10, -5, 10, 5}), 2.f, 45.f, {50, 50}), 800.f},
        {"upside down", upsideDown(polygon({{10.f, 10.f}, {40.f, 10.f}, {10.f, 40.f}}), {50, 50}), 450.f},
    };
    for (const Case& f : cases)
        EXPECT_NEAR(paintedArea(f.shape), f.area, f.area * 0.01f) << f.name;
}

TEST(Form, MovedShapesLandWhereTheyShould) {
    // A small box in the top-left corner: turned upside down about the centre it lies in
    // the bottom-right corner, mirrored it lies top-right.
    const Shape corner = rectangle({0.f, 0.f, 10.f, 10.f});
    struct Case {
        std::string name;
        Shape shape;
        unsigned x, y;
    };
    const Case cases[] = {
        {"upside down", upsideDown(corner, {50.f, 50.f}), 95, 95},
        {"mirrored", mirrored(corner, 50.f), 95, 5},
        {"moved", moved(corner, 1.f, 0.f, {40.f, 60.f}), 45, 65},
        {"turned a quarter", moved(corner, 1.f, 90.f, {50.f, 50.f}), 45, 55},
    };
    for (const Case& f : cases) {
        Canvas picture(100, 100);
        picture.fill(f.shape, rgb(255, 255, 255));
        EXPECT_FLOAT_EQ(picture.pixel(f.x, f.y).a, 1.f) << f.name;
        EXPECT_FLOAT_EQ(picture.pixel(5, 5).a, 0.f) << f.name << " still covers the original place";
    }
}
