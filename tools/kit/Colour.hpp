#pragma once

#include <algorithm>

// A colour with floating-point channels 0..1 and straight (not premultiplied) alpha, so
// gradients and shading can mix colours without rounding at every step.
struct Colour {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;
};

// From 8-bit channels, the way colours are written down everywhere else in the games.
inline Colour rgb(int r, int g, int b, float a = 1.f) {
    return Colour{r / 255.f, g / 255.f, b / 255.f, a};
}

// Straight blend of two colours, t = 0 gives a, t = 1 gives b.
inline Colour mix(const Colour& a, const Colour& b, float t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Lighter (f > 1) or darker (f < 1), alpha unchanged.
inline Colour lighter(const Colour& c, float f) {
    return Colour{std::min(1.f, c.r * f), std::min(1.f, c.g * f), std::min(1.f, c.b * f), c.a};
}
