// The pub table behind the card game: dark planks, a green felt mat with a leather rim,
// a beer mat and the ring a glass left. The middle stays calm for the white texts; the
// mat's edges keep clear of where the pile, the hands and the wallet go.

#include "KartenwirtPictures.hpp"

#include "Font.hpp"
#include "Noise.hpp"
#include "Sources.hpp"

#include <algorithm>
#include <cmath>

namespace kartenwirt {

namespace {

constexpr float kW = static_cast<float>(kTableWidth);
constexpr float kT = static_cast<float>(kTableHeight);

// Planks run left to right; their joints (y) differ a little in width like real boards.
constexpr float kJoints[] = {-8.f, 112.f, 236.f, 358.f, 484.f, 608.f};
const Colour kWoodDark = rgb(46, 26, 15);
const Colour kWoodLight = rgb(98, 60, 33);

// The felt mat between the pile on the left and the wallet on the right.
const Bounds kMat{124.f, 14.f, kW - 124.f, kT - 14.f};
constexpr float kMatRadius = 28.f;
constexpr float kBorderWidth = 7.f; // leather rim round the felt
const Colour kFeltCentre = rgb(34, 104, 66);
const Colour kFeltEdge = rgb(14, 56, 36);

// The lamp over the table and the dark it leaves in the corners.
const Point kLamp{400.f, 280.f};

// Beer mat on the wood at the top right, under nothing but Compi's eighth card; the ring
// of a wet glass on the wood at the bottom left.
const Point kBeerMat{742.f, 104.f};
constexpr float kBeerMatRadius = 45.f;
const Point kGlassRing{64.f, 508.f};
constexpr float kGlassRingRadius = 27.f;

float smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

Colour wood(Point p, const Noise& grain, const Noise& pores) {
    int plank = 0;
    while (plank + 1 < static_cast<int>(std::size(kJoints)) - 1 && p.y >= kJoints[plank + 1])
        ++plank;
    const float top = kJoints[plank];
    const float bottom = kJoints[plank + 1];
    // Each board has its own piece of the grain, shifted along and across.
    const float u = p.x + 517.f * plank;
    const float v = p.y - top + 61.f * plank;
    const float warp = 14.f * grain.layered(u * 0.0025f, v * 0.01f + plank * 3.1f, 4);
    // Growth rings: bands of uneven width along the board (noise across it, stretched far
    // along it), with a softer regular figure underneath.
    const float bands = smooth(0.3f, 0.7f, grain.layered(u * 0.0018f + 50.f, (v + warp) * 0.09f, 4));
    const float figure = 0.5f + 0.5f * std::sin((v + warp) * 0.3f + 4.f * grain.value(u * 0.006f, v * 0.04f));
    const float growthRing = 0.7f * bands + 0.3f * figure;
    const float fibre = pores.layered(u * 0.015f, v * 0.7f, 3);
    const float tone = 0.25f + 0.45f * growthRing * growthRing + 0.25f * fibre +
                       0.15f * (grain.value(u * 0.002f + plank * 11.f, plank * 5.f) - 0.5f);
    Colour c = mix(kWoodDark, kWoodLight, std::clamp(tone, 0.f, 1.f));
    // Dark joints between the boards, with the edges worn round.
    const float joint = std::min(p.y - top, bottom - p.y);
    c = lighter(c, 0.45f + 0.55f * smooth(0.f, 4.f, joint));
    return c;
}

Colour felt(Point p, const Noise& nap) {
    const float dx = (p.x - kLamp.x) / 420.f;
    const float dy = (p.y - kLamp.y) / 330.f;
    const float light = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
    Colour c = mix(kFeltEdge, kFeltCentre, smooth(0.f, 0.9f, light));
    // Fine fibres and a soft mottle, both faint so white text stays sharp on it.
    const float fibres = nap.layered(p.x * 0.7f, p.y * 0.7f, 2) - 0.5f;
    const float clouds = nap.layered(p.x * 0.02f + 40.f, p.y * 0.02f, 3) - 0.5f;
    return lighter(c, 1.f + 0.09f * fibres + 0.07f * clouds);
}

void mat(Canvas& picture) {
    const Shape margin = rectangle(kMat, kMatRadius);
    const Shape area = grown(rectangle(kMat, kMatRadius), -kBorderWidth);
    // Soft shadow of the mat on the wood.
    picture.paintAll([&margin](Point p) {
        const float d = margin.distance(Point{p.x - 2.f, p.y - 4.f});
        return Colour{0.f, 0.f, 0.f, 0.55f * (1.f - smooth(-2.f, 12.f, d))};
    });
    // Leather rim: brown, lighter along its crest.
    picture.fill(margin, [&margin](Point p) {
        const float d = -margin.distance(p); // 0 at the outer edge, kBorderWidth at the felt
        const float roll = 1.f - std::abs(d - kBorderWidth * 0.45f) / (kBorderWidth * 0.6f);
        return mix(rgb(38, 20, 12), rgb(112, 66, 38), std::clamp(roll, 0.f, 1.f));
    });
    const Noise nap(31u);
    picture.fill(area, [&nap](Point p) { return felt(p, nap); });
    // The felt darkens where it meets the rim.
    picture.fill(area, [&area](Point p) {
        const float d = -area.distance(p);
        return Colour{0.f, 0.f, 0.f, 0.45f * (1.f - smooth(0.f, 10.f, d))};
    });
    // Stitching just inside the rim: short pale dashes along the edge.
    const Shape seam = grown(area, -5.f);
    const Shape seamLine = outline(seam, 1.3f);
    picture.fill(seamLine, [](Point p) {
        const float s = 0.5f + 0.5f * std::sin((p.x + p.y) * 0.9f);
        return Colour{0.78f, 0.74f, 0.6f, 0.4f * smooth(0.3f, 0.6f, s)};
    });
}

void beerMat(Canvas& picture) {
    const Point m = kBeerMat;
    const float r = kBeerMatRadius;
    picture.fill(circle({m.x + 2.f, m.y + 3.f}, r + 1.f), rgb(0, 0, 0), 0.45f);
    const Noise cardboard(55u);
    picture.fill(circle(m, r), [&cardboard, m, r](Point p) {
        const float n = cardboard.layered(p.x * 0.4f, p.y * 0.4f, 3) - 0.5f;
        const float dx = p.x - m.x;
        const float dy = p.y - m.y;
        // A little less light on the side away from the lamp.
        const float shadow = 0.93f + 0.07f * (-dx - dy) / (2.f * r);
        return lighter(rgb(236, 226, 204), shadow + 0.06f * n);
    });
    const Colour red = rgb(168, 30, 36);
    picture.fill(ring(m, r - 7.f, r - 3.f), red);
    picture.fill(ring(m, r - 10.f, r - 9.f), red, 0.8f);
    // The pub's name across the middle, with a star above and below.
    static const Font font(kFontExtraBold);
    const Canvas wordZum = font.render("ZUM", 8, red);
    const Canvas name = font.render("KARTENWIRT", 10, red);
    picture.overlay(wordZum, static_cast<int>(std::lround(m.x - wordZum.width() / 2.f)),
                    static_cast<int>(m.y - 14.f));
    picture.overlay(name, static_cast<int>(std::lround(m.x - name.width() / 2.f)),
                    static_cast<int>(m.y - 1.f));
    picture.fill(line({m.x - 24.f, m.y + 17.f}, {m.x + 24.f, m.y + 17.f}, 1.2f), red, 0.8f);
    for (float side : {-1.f, 1.f}) {
        std::vector<Point> star;
        for (int i = 0; i < 10; ++i) {
            const float w = i * 3.14159265f / 5.f;
            const float rr = i % 2 ? 2.f : 4.5f;
            star.push_back({m.x + side * 27.f + rr * std::sin(w), m.y - 9.f - rr * std::cos(w)});
        }
        picture.fill(polygon(star), red);
    }
    // A damp half-moon where a glass stood on it.
    picture.fill(intersection(ring({m.x - 12.f, m.y + 14.f}, 21.f, 24.f), circle(m, r)), rgb(150, 120, 80),
                 0.22f);
}

void glassRing(Canvas& picture) {
    // Water lightens dark varnish: a pale ring, stronger where the glass stood heavier,
    // thinning out in a few places, with a faint haze inside it.
    const Noise track(73u);
    const Point m = kGlassRing;
    picture.fill(circle(m, kGlassRingRadius), Colour{0.86f, 0.78f, 0.66f, 0.035f});
    picture.fill(ring(m, kGlassRingRadius - 2.4f, kGlassRingRadius + 1.f), [&track, m](Point p) {
        const float w = std::atan2(p.y - m.y, p.x - m.x);
        const float strength = 0.6f + 0.4f * std::sin(w + 0.8f);
        const float thinner = 0.35f + 0.65f * smooth(0.25f, 0.5f, track.layered(w * 1.3f + 10.f, 0.5f, 3));
        return Colour{0.86f, 0.78f, 0.66f, 0.3f * strength * thinner};
    });
    // The sharp inner rim a drying drop leaves.
    picture.fill(ring(m, kGlassRingRadius - 2.6f, kGlassRingRadius - 1.9f),
                 Colour{0.9f, 0.84f, 0.72f, 0.12f});
}

void light(Canvas& picture) {
    picture.paintAll([](Point p) {
        const float dx = (p.x - kLamp.x) / (kW * 0.62f);
        const float dy = (p.y - kLamp.y) / (kT * 0.62f);
        const float e = std::sqrt(dx * dx + dy * dy);
        return Colour{0.02f, 0.01f, 0.f, 0.62f * smooth(0.55f, 1.15f, e)};
    });
    // Warm glow of the lamp.
    picture.paintAll([](Point p) {
        const float dx = (p.x - kLamp.x) / 360.f;
        const float dy = (p.y - kLamp.y) / 300.f;
        return Colour{1.f, 0.86f, 0.6f, 0.08f * (1.f - smooth(0.f, 1.f, std::sqrt(dx * dx + dy * dy)))};
    });
}

} // namespace

Canvas table() {
    Canvas picture(kTableWidth, kTableHeight);
    const Noise grain(11u);
    const Noise pores(12u);
    picture.paintAll([&](Point p) { return wood(p, grain, pores); });
    glassRing(picture);
    mat(picture);
    beerMat(picture);
    light(picture);
    return picture;
}

} // namespace kartenwirt
