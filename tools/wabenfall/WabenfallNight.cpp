#include "WabenfallPictures.hpp"

#include "Noise.hpp"

#include <cmath>
#include <vector>

namespace wabenfall {

namespace {

constexpr float kW = static_cast<float>(kNightWidth);
constexpr float kH = static_cast<float>(kNightHeight);
// Where the board lies (with a margin): nothing busy is painted there.
const Bounds kBoard{160.f, 150.f, 640.f, 545.f};

bool onBoard(Point p) {
    return p.x > kBoard.left && p.x < kBoard.right && p.y > kBoard.top && p.y < kBoard.bottom;
}

float hill(float x, float height, float wave, float phase) {
    return height + 14.f * std::sin(x / wave + phase) + 7.f * std::sin(x / (wave * 0.43f) + phase * 1.7f);
}

void sky(Canvas& picture) {
    const Noise veil(21u);
    picture.paintAll([&](Point p) {
        const float t = std::clamp(p.y / 470.f, 0.f, 1.f);
        Colour c = mix(rgb(6, 9, 28), rgb(34, 52, 98), t * t);
        // A faint green glow of northern lights across the upper sky.
        const float band = std::exp(-std::pow((p.y - 95.f - 30.f * std::sin(p.x / 140.f)) / 38.f, 2.f));
        const float n = veil.layered(p.x / 90.f, p.y / 40.f, 3);
        c = mix(c, rgb(60, 170, 140), band * n * 0.22f);
        return c;
    });
}

void stars(Canvas& picture) {
    const Noise scatter(22u);
    for (int gy = 0; gy < 44; ++gy)
        for (int gx = 0; gx < 80; ++gx) {
            const float z = scatter.random(gx, gy);
            if (z > 0.34f)
                continue;
            const Point p{gx * 10.f + scatter.random(gx + 500, gy) * 10.f,
                          gy * 10.f + scatter.random(gx, gy + 500) * 10.f};
            if (onBoard(p) || p.y > 430.f)
                continue;
            const float bright = 0.35f + 0.65f * scatter.random(gx + 900, gy + 900);
            const float r = z < 0.03f ? 1.3f : 0.7f;
            picture.fill(circle(p, r), rgb(236, 240, 255), bright * (1.f - p.y / 520.f));
            if (z < 0.03f)
                picture.fill(circle(p, 3.5f), rgb(200, 215, 255), 0.12f);
        }
}

void moon(Canvas& picture) {
    const Point m{92.f, 78.f};
    // A soft halo that fades smoothly outwards.
    picture.fill(circle(m, 110.f), [&](Point p) {
        const float d = std::hypot(p.x - m.x, p.y - m.y);
        return rgb(200, 210, 255, 0.3f * std::exp(-std::max(0.f, d - 30.f) / 24.f));
    });
    picture.fill(circle(m, 32.f), [&](Point p) {
        const float t = std::clamp(((p.x - m.x) + (p.y - m.y)) / 64.f + 0.5f, 0.f, 1.f);
        return mix(rgb(255, 250, 226), rgb(218, 210, 180), t);
    });
    const Point craters[] = {{82.f, 70.f}, {104.f, 88.f}, {96.f, 62.f}, {78.f, 94.f}};
    const float size[] = {6.f, 4.5f, 3.f, 3.5f};
    for (int i = 0; i < 4; ++i)
        picture.fill(circle(craters[i], size[i]), rgb(190, 182, 150), 0.35f);
}

// The snowy land: far hills, then the near slope the bar stands on, shaded so white
// labels read on it.
void land(Canvas& picture) {
    std::vector<Point> far{{0.f, kH}};
    for (int x = 0; x <= 800; x += 8)
        far.push_back({float(x), hill(float(x), 432.f, 95.f, 0.6f)});
    far.push_back({kW, kH});
    picture.fill(polygon(far),
                 [](Point p) { return mix(rgb(92, 112, 156), rgb(52, 66, 104), (p.y - 410.f) / 80.f); });

    std::vector<Point> near{{0.f, kH}};
    for (int x = 0; x <= 800; x += 8)
        near.push_back({float(x), hill(float(x), 505.f, 150.f, 2.1f)});
    near.push_back({kW, kH});
    const Noise snow(23u);
    picture.fill(polygon(near), [&](Point p) {
        const float n = snow.layered(p.x / 30.f, p.y / 12.f, 3);
        const Colour top = rgb(150, 170, 210);
        const Colour bottom = rgb(44, 56, 92);
        return mix(mix(top, bottom, std::clamp((p.y - 490.f) / 60.f, 0.f, 1.f)), rgb(170, 190, 225),
                   n * 0.12f);
    });
}

void fir(Canvas& picture, float x, float ground, float height) {
    const float b = height * 0.42f;
    picture.fill(rectangle({x - height * 0.04f, ground - height * 0.14f, x + height * 0.04f, ground + 2.f}),
                 rgb(26, 18, 16));
    // Three tiers, each with snow along its lower edge.
    for (int level = 0; level < 3; ++level) {
        const float bottom = ground - height * (0.1f + 0.27f * level);
        const float top = bottom - height * 0.42f;
        const float half = b * (1.f - 0.24f * level) * 0.5f;
        picture.fill(polygon({{x, top}, {x + half, bottom}, {x - half, bottom}}), [&](Point p) {
            return mix(rgb(16, 44, 44), rgb(8, 24, 28), std::clamp((p.x - x) / half * 0.5f + 0.5f, 0.f, 1.f));
        });
        picture.fill(polygon({{x - half, bottom},
                              {x - half * 0.5f, bottom - 5.f},
                              {x, bottom - 2.f},
                              {x + half * 0.55f, bottom - 5.f},
                              {x + half, bottom},
                              {x, bottom + 2.f}}),
                     rgb(226, 236, 250), 0.9f);
    }
    picture.fill(polygon({{x, ground - height * 1.02f},
                          {x + 4.f, ground - height * 0.9f},
                          {x - 4.f, ground - height * 0.9f}}),
                 rgb(236, 244, 255));
}

void cabin(Canvas& picture) {
    // A small cabin on the right slope, its window lit.
    const float x = 704.f, ground = 500.f;
    picture.fill(rectangle({x - 32.f, ground - 34.f, x + 32.f, ground}), rgb(60, 36, 28));
    for (int i = 0; i < 5; ++i)
        picture.fill(rectangle({x - 32.f, ground - 33.f + i * 7.f, x + 32.f, ground - 32.f + i * 7.f}),
                     rgb(36, 22, 18), 0.7f);
    picture.fill(polygon({{x - 40.f, ground - 32.f}, {x, ground - 62.f}, {x + 40.f, ground - 32.f}}),
                 rgb(228, 236, 250));
    picture.fill(circle({x - 12.f, ground - 19.f}, 30.f), [&](Point p) {
        const float d = std::hypot(p.x - (x - 12.f), p.y - (ground - 19.f));
        return rgb(255, 200, 110, 0.35f * std::exp(-d / 9.f));
    });
    picture.fill(rectangle({x - 20.f, ground - 26.f, x - 4.f, ground - 12.f}, 1.f), rgb(255, 206, 118));
    picture.fill(line({x - 12.f, ground - 26.f}, {x - 12.f, ground - 12.f}, 1.5f), rgb(60, 36, 28));
    picture.fill(line({x - 20.f, ground - 19.f}, {x - 4.f, ground - 19.f}, 1.5f), rgb(60, 36, 28));
    picture.fill(rectangle({x + 8.f, ground - 24.f, x + 20.f, ground}), rgb(40, 24, 18));
    // Smoke from the chimney.
    picture.fill(rectangle({x + 16.f, ground - 60.f, x + 24.f, ground - 44.f}), rgb(70, 50, 46));
    for (int i = 0; i < 5; ++i)
        picture.fill(circle({x + 20.f + i * 4.f, ground - 66.f - i * 10.f}, 4.f + i * 1.5f),
                     rgb(170, 180, 200), 0.16f - i * 0.025f);
}

void snowfall(Canvas& picture) {
    const Noise scatter(24u);
    for (int i = 0; i < 420; ++i) {
        const Point p{scatter.random(i, 1) * kW, scatter.random(i, 2) * kH};
        if (onBoard(p))
            continue;
        const float r = 0.8f + 1.4f * scatter.random(i, 3);
        picture.fill(circle(p, r), rgb(245, 248, 255), 0.35f + 0.4f * scatter.random(i, 4));
    }
}

} // namespace

Canvas night() {
    Canvas picture(kNightWidth, kNightHeight);
    sky(picture);
    stars(picture);
    moon(picture);
    land(picture);
    const float firs[][3] = {{28.f, 520.f, 150.f},
                             {70.f, 508.f, 110.f},
                             {128.f, 524.f, 170.f},
                             {650.f, 522.f, 100.f},
                             {774.f, 528.f, 150.f}};
    for (const auto& t : firs)
        fir(picture, t[0], t[1], t[2]);
    cabin(picture);
    snowfall(picture);
    return picture;
}

} // namespace wabenfall
