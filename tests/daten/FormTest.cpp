// The painting kit: smooth edges must still add up to the shape's true area, or every
// symbol on the cards comes out too fat or too thin.

#include "Form.hpp"
#include "Leinwand.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

float gemaltFlaeche(const Form& form) {
    Leinwand bild(100, 100);
    bild.fuellen(form, rgb(255, 255, 255));
    float summe = 0.f;
    for (unsigned y = 0; y < 100; ++y)
        for (unsigned x = 0; x < 100; ++x)
            summe += bild.pixel(x, y).a;
    return summe;
}

} // namespace

TEST(Form, PaintedAreaMatchesTheShape) {
    constexpr float kPi = 3.14159265f;
    struct Fall {
        std::string name;
        Form form;
        float flaeche;
    };
    const Fall faelle[] = {
        {"circle", kreis({50.3f, 49.6f}, 20.f), kPi * 400.f},
        {"ellipse", ellipse({50.f, 50.f}, 30.f, 12.f), kPi * 360.f},
        {"box", rechteck({10.5f, 20.f, 60.5f, 50.f}), 1500.f},
        {"rounded box", rechteck({10.f, 10.f, 90.f, 50.f}, 10.f), 3200.f - (4.f - kPi) * 100.f},
        {"triangle", vieleck({{10.f, 90.f}, {90.f, 90.f}, {50.f, 10.f}}), 3200.f},
        {"concave arrow", vieleck({{10.f, 10.f}, {90.f, 50.f}, {10.f, 90.f}, {40.f, 50.f}}), 2000.f},
        {"ring", ring({50.f, 50.f}, 10.f, 30.f), kPi * 800.f},
        {"round line", strich({20.f, 50.f}, {80.f, 50.f}, 10.f), 600.f + kPi * 25.f},
        {"two overlapping boxes", vereinigung(rechteck({10, 10, 50, 50}), rechteck({30, 30, 70, 70})),
         2800.f},
        {"box less a box", ohne(rechteck({10, 10, 50, 50}), rechteck({30, 30, 70, 70})), 1200.f},
        {"turned and doubled", bewegt(rechteck({-10, -5, 10, 5}), 2.f, 45.f, {50, 50}), 800.f},
        {"upside down", gestuerzt(vieleck({{10.f, 10.f}, {40.f, 10.f}, {10.f, 40.f}}), {50, 50}), 450.f},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(gemaltFlaeche(f.form), f.flaeche, f.flaeche * 0.01f) << f.name;
}

TEST(Form, MovedShapesLandWhereTheyShould) {
    // A small box in the top-left corner: turned upside down about the centre it lies in
    // the bottom-right corner, mirrored it lies top-right.
    const Form ecke = rechteck({0.f, 0.f, 10.f, 10.f});
    struct Fall {
        std::string name;
        Form form;
        unsigned x, y;
    };
    const Fall faelle[] = {
        {"upside down", gestuerzt(ecke, {50.f, 50.f}), 95, 95},
        {"mirrored", gespiegelt(ecke, 50.f), 95, 5},
        {"moved", bewegt(ecke, 1.f, 0.f, {40.f, 60.f}), 45, 65},
        {"turned a quarter", bewegt(ecke, 1.f, 90.f, {50.f, 50.f}), 45, 55},
    };
    for (const Fall& f : faelle) {
        Leinwand bild(100, 100);
        bild.fuellen(f.form, rgb(255, 255, 255));
        EXPECT_FLOAT_EQ(bild.pixel(f.x, f.y).a, 1.f) << f.name;
        EXPECT_FLOAT_EQ(bild.pixel(5, 5).a, 0.f) << f.name << " still covers the original place";
    }
}
