// The brick game's pictures: a dark masonry wall with the grid's sockets sunk into it, the
// three bricks (a riveted steel plate that will not break, a gold bar with a star worth a
// point, a red block with a minus sign that costs one), the silver ball and the paddle.

#include "MauerballData.hpp"

#include "Files.hpp"
#include "Noise.hpp"

#include <algorithm>
#include <cmath>

namespace mauerball {

namespace {

constexpr float kW = static_cast<float>(kWindowWidth);
constexpr float kH = static_cast<float>(kWindowHeight);
constexpr float kBrickW = static_cast<float>(kBrickWidth);
constexpr float kBrickH = static_cast<float>(kBrickHeight);

// The grid as the game lays it out: the top-left brick's corner and the pitch.
constexpr float kGridLeft = 167.f;
constexpr float kGridTop = 129.f;
constexpr float kPitchX = 46.f;
constexpr float kPitchY = 34.f;
constexpr int kCells = 15;

// The wall's blocks, larger than the bricks so the two never look alike.
constexpr float kBlockWidth = 128.f;
constexpr float kBlockHeight = 64.f;

float smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// A vertical blend from `top` at the top edge to `bottom` at the bottom edge of a box.
Canvas::Paint vertical(Colour top, Colour bottom, float y0, float y1) {
    return [=](Point p) {
        return mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.f, 1.f));
    };
}

Colour wall(Point p, const Noise& blockNoise, const Noise& grit) {
    const int row = static_cast<int>(std::floor(p.y / kBlockHeight));
    const float offset = (row % 2) * kBlockWidth * 0.5f;
    const float u = p.x + offset;
    const int column = static_cast<int>(std::floor(u / kBlockWidth));
    const float bx = u - column * kBlockWidth;
    const float by = p.y - row * kBlockHeight;
    // Each block a shade of its own, with a grain over it.
    const float own = blockNoise.random(column, row);
    const float spots = blockNoise.layered(p.x * 0.03f, p.y * 0.03f, 3);
    const float grain = grit.layered(p.x * 0.5f, p.y * 0.5f, 2);
    const float bright = 0.8f + 0.14f * own + 0.16f * (spots - 0.5f) + 0.1f * (grain - 0.5f);
    // Light falls from the top: the top and left of a block catch it, the mortar is dark.
    const float joint = std::min({bx, kBlockWidth - bx, by, kBlockHeight - by});
    const float edge = smooth(0.f, 4.f, joint);
    const float light =
        1.f + 0.12f * (1.f - smooth(0.f, 6.f, by)) - 0.1f * (1.f - smooth(0.f, 6.f, kBlockHeight - by));
    // Darker towards the window's edges, brightest around the grid.
    const float dx = (p.x - kW * 0.5f) / (kW * 0.62f);
    const float dy = (p.y - kH * 0.5f) / (kH * 0.62f);
    const float centre = 1.f - 0.45f * std::clamp(dx * dx + dy * dy, 0.f, 1.f);
    const Colour ground = rgb(40, 46, 62);
    return lighter(ground, bright * (0.35f + 0.65f * edge) * light * centre);
}

} // namespace

Canvas background() {
    Canvas picture(kWindowWidth, kWindowHeight, rgb(0, 0, 0));
    const Noise blockNoise(71u);
    const Noise grit(72u);
    picture.paintAll([&](Point p) { return wall(p, blockNoise, grit); });

    // The grid's panel, sunk into the wall: a dark field with a lit lower and a shaded
    // upper rim.
    const Bounds field{kGridLeft - 10.f, kGridTop - 10.f, kGridLeft + kPitchX * kCells + 6.f,
                       kGridTop + kPitchY * kCells + 6.f};
    const Shape panel = rectangle(field, 8.f);
    picture.fill(grown(panel, 3.f), rgb(90, 100, 125), 0.5f);
    picture.fill(panel, [&](Point p) {
        const float n = grit.layered(p.x * 0.2f, p.y * 0.2f, 3) - 0.5f;
        return lighter(rgb(14, 17, 27), 1.f + 0.25f * n);
    });
    picture.fill(panel, [&](Point p) {
        const float inner = -panel.distance(p);
        const float top = 1.f - smooth(0.f, 14.f, p.y - field.top);
        return Colour{0.f, 0.f, 0.f, 0.6f * std::max(1.f - smooth(0.f, 8.f, inner), top)};
    });
    // Each cell a faint socket, so the empty places of the wall still read as a grid.
    for (int c = 0; c < kCells; ++c)
        for (int r = 0; r < kCells; ++r) {
            const float x = kGridLeft + kPitchX * c;
            const float y = kGridTop + kPitchY * r;
            const Shape socket = rectangle(Bounds{x, y, x + kBrickW, y + kBrickH}, 3.f);
            picture.fill(socket, rgb(26, 31, 46), 0.8f);
            picture.fill(outline(socket, 1.f), rgb(5, 6, 10), 0.6f);
            picture.fill(line({x + 3.f, y + kBrickH + 0.5f}, {x + kBrickW - 3.f, y + kBrickH + 0.5f}, 1.f),
                         rgb(60, 70, 96), 0.5f);
        }
    // The paddles' tracks along the four edges: a faint groove.
    const Colour groove = rgb(0, 0, 0);
    picture.fill(rectangle(Bounds{0.f, 0.f, kW, 16.f}), groove, 0.25f);
    picture.fill(rectangle(Bounds{0.f, kH - 16.f, kW, kH}), groove, 0.25f);
    picture.fill(rectangle(Bounds{0.f, 0.f, 16.f, kH}), groove, 0.25f);
    picture.fill(rectangle(Bounds{kW - 16.f, 0.f, kW, kH}), groove, 0.25f);
    return picture;
}

namespace {

// The riveted steel plate: it does not give.
Canvas brickF(unsigned factor) {
    Canvas picture = Canvas::enlarged(kBrickWidth, kBrickHeight, factor);
    const Bounds r{0.5f, 0.5f, kBrickW - 0.5f, kBrickH - 0.5f};
    const Shape plate = rectangle(r, 2.f);
    const Noise polish(81u);
    picture.fill(plate, [&](Point p) {
        const float t = std::clamp(p.y / kBrickH, 0.f, 1.f);
        const Colour c = mix(rgb(178, 186, 198), rgb(88, 96, 110), t);
        // Brushed metal: fine streaks along the plate.
        return lighter(c, 1.f + 0.12f * (polish.layered(p.x * 0.08f, p.y * 1.6f, 2) - 0.5f));
    });
    // Bevel: bright top-left edge, dark bottom-right edge.
    picture.fill(outline(grown(plate, -1.5f), 2.f), [](Point p) {
        const float t = (p.x / kBrickW + p.y / kBrickH) * 0.5f;
        return t < 0.5f ? Colour{1.f, 1.f, 1.f, 0.55f * (1.f - t * 2.f)}
                        : Colour{0.f, 0.f, 0.f, 0.5f * (t * 2.f - 1.f)};
    });
    picture.fill(outline(plate, 1.f), rgb(30, 34, 42), 0.9f);
    // Cross bracing between the rivets, sunk into the plate.
    const Shape club = unite(line({8.f, 7.f}, {kBrickW - 8.f, kBrickH - 7.f}, 3.f),
                             line({8.f, kBrickH - 7.f}, {kBrickW - 8.f, 7.f}, 3.f));
    picture.fill(moved(club, 1.f, 0.f, {0.f, 1.f}), rgb(230, 236, 245), 0.45f);
    picture.fill(club, rgb(60, 66, 78), 0.9f);
    // Four rivets with a spot of light.
    for (Point m : {Point{5.f, 5.f}, Point{kBrickW - 5.f, 5.f}, Point{5.f, kBrickH - 5.f},
                    Point{kBrickW - 5.f, kBrickH - 5.f}}) {
        picture.fill(circle({m.x + 0.6f, m.y + 0.8f}, 2.6f), rgb(20, 22, 28), 0.7f);
        picture.fill(circle(m, 2.4f), [m](Point p) {
            const float d = std::hypot(p.x - (m.x - 0.8f), p.y - (m.y - 0.8f)) / 2.6f;
            return mix(rgb(250, 252, 255), rgb(96, 104, 118), std::clamp(d, 0.f, 1.f));
        });
    }
    return picture;
}

// A five-pointed star around a centre.
Shape star(Point m, float outer, float inner) {
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        const float w = -1.5707963f + i * 0.62831853f;
        const float r = i % 2 ? inner : outer;
        corners.push_back({m.x + r * std::cos(w), m.y + r * std::sin(w)});
    }
    return polygon(corners);
}

// The gold bar with a star: a prize.
Canvas brickP(unsigned factor) {
    Canvas picture = Canvas::enlarged(kBrickWidth, kBrickHeight, factor);
    const Shape bar = rectangle(Bounds{0.5f, 0.5f, kBrickW - 0.5f, kBrickH - 0.5f}, 7.f);
    picture.fill(bar, vertical(rgb(255, 226, 120), rgb(190, 118, 16), 0.f, kBrickH));
    // A glossy band over the upper half.
    picture.fill(
        ellipse({kBrickW * 0.5f, kBrickH * 0.22f}, kBrickW * 0.42f, kBrickH * 0.2f),
        vertical(Colour{1.f, 1.f, 0.95f, 0.55f}, Colour{1.f, 1.f, 0.9f, 0.05f}, 0.f, kBrickH * 0.42f));
    picture.fill(outline(grown(bar, -1.5f), 1.5f), [](Point p) {
        return p.y < kBrickH * 0.5f ? Colour{1.f, 0.97f, 0.8f, 0.6f} : Colour{0.45f, 0.24f, 0.f, 0.5f};
    });
    picture.fill(outline(bar, 1.f), rgb(110, 62, 6), 0.95f);
    // The star, with a dark rim and a shadow, so it shows without colour.
    const Point m{kBrickW * 0.5f, kBrickH * 0.54f};
    picture.fill(star({m.x + 0.8f, m.y + 1.f}, 11.f, 4.6f), rgb(90, 46, 0), 0.6f);
    picture.fill(grown(star(m, 10.5f, 4.4f), 1.f), rgb(120, 64, 4));
    picture.fill(star(m, 10.5f, 4.4f),
                 vertical(rgb(255, 255, 240), rgb(255, 236, 160), m.y - 10.f, m.y + 9.f));
    return picture;
}

// The red block with a minus sign and cut corners: a penalty.
Canvas brickN(unsigned factor) {
    Canvas picture = Canvas::enlarged(kBrickWidth, kBrickHeight, factor);
    const float k = 7.f; // the cut corners
    const float l = 0.5f, o = 0.5f, r = kBrickW - 0.5f, u = kBrickH - 0.5f;
    const Shape block = polygon(
        {{l + k, o}, {r - k, o}, {r, o + k}, {r, u - k}, {r - k, u}, {l + k, u}, {l, u - k}, {l, o + k}});
    picture.fill(block, vertical(rgb(236, 84, 70), rgb(122, 18, 24), 0.f, kBrickH));
    // Warning stripes at both ends.
    picture.fill(intersection(block, rectangle(Bounds{0.f, 0.f, 9.f, kBrickH})), [](Point p) {
        const float s = std::fmod(p.x + p.y + 40.f, 6.f);
        return Colour{0.1f, 0.f, 0.f, s < 3.f ? 0.45f : 0.f};
    });
    picture.fill(intersection(block, rectangle(Bounds{kBrickW - 9.f, 0.f, kBrickW, kBrickH})), [](Point p) {
        const float s = std::fmod(p.x + p.y + 40.f, 6.f);
        return Colour{0.1f, 0.f, 0.f, s < 3.f ? 0.45f : 0.f};
    });
    picture.fill(outline(grown(block, -1.5f), 1.5f), [](Point p) {
        return p.y < kBrickH * 0.5f ? Colour{1.f, 0.8f, 0.75f, 0.5f} : Colour{0.2f, 0.f, 0.f, 0.5f};
    });
    picture.fill(outline(block, 1.f), rgb(70, 6, 10), 0.95f);
    // The minus sign on a dark plaque.
    const Bounds plaque{11.f, 9.f, kBrickW - 11.f, kBrickH - 9.f};
    picture.fill(rectangle(plaque, 4.f), rgb(70, 8, 12), 0.75f);
    const Shape minus =
        rectangle(Bounds{14.5f, kBrickH * 0.5f - 2.5f, kBrickW - 14.5f, kBrickH * 0.5f + 2.5f}, 2.f);
    picture.fill(moved(minus, 1.f, 0.f, {0.6f, 0.8f}), rgb(30, 0, 0), 0.6f);
    picture.fill(minus, vertical(rgb(255, 255, 255), rgb(255, 214, 204), kBrickH * 0.5f - 2.5f,
                                 kBrickH * 0.5f + 2.5f));
    return picture;
}

} // namespace

Canvas brick(char kind, unsigned factor) {
    switch (kind) {
    case 'F':
        return brickF(factor);
    case 'P':
        return brickP(factor);
    default:
        return brickN(factor);
    }
}

Canvas ball(unsigned factor) {
    Canvas picture = Canvas::enlarged(kBallSize, kBallSize, factor);
    const float m = kBallSize * 0.5f;
    const float radius = m - 1.f;
    const Point light{m - 2.8f, m - 3.f};
    picture.fill(circle({m, m}, radius), [&](Point p) {
        const float d = std::hypot(p.x - light.x, p.y - light.y) / (radius * 1.7f);
        const float t = std::clamp(d, 0.f, 1.f);
        Colour c = mix(rgb(255, 255, 255), rgb(196, 206, 224), smooth(0.f, 0.35f, t));
        c = mix(c, rgb(70, 80, 104), smooth(0.35f, 1.f, t));
        return c;
    });
    // The rim lit from below by the reflection of the field.
    picture.fill(outline(circle({m, m}, radius - 0.8f), 1.2f), [&](Point p) {
        return Colour{0.7f, 0.85f, 1.f, 0.35f * smooth(m, m + radius, p.y)};
    });
    picture.fill(circle(light, 1.8f), Colour{1.f, 1.f, 1.f, 0.9f});
    return picture;
}

Canvas paddle(unsigned factor) {
    Canvas picture = Canvas::enlarged(kPaddleThickness, kPaddleLength, factor);
    const float d = static_cast<float>(kPaddleThickness);
    const float l = static_cast<float>(kPaddleLength);
    const Shape body = rectangle(Bounds{0.5f, 0.5f, d - 0.5f, l - 0.5f}, d * 0.5f - 0.5f);
    // A rod, round across its thickness: bright along the middle, dark at both sides.
    picture.fill(body, [&](Point p) {
        const float q = std::abs(p.x - d * 0.42f) / (d * 0.5f);
        const Colour c = mix(rgb(190, 250, 255), rgb(20, 120, 170), smooth(0.f, 1.f, q));
        return c;
    });
    // Orange caps at both ends, where the ball glances off.
    for (float y : {0.f, l - 14.f}) {
        const Shape cap = intersection(body, rectangle(Bounds{0.f, y, d, y + 14.f}));
        picture.fill(cap, [&](Point p) {
            const float q = std::abs(p.x - d * 0.42f) / (d * 0.5f);
            return mix(rgb(255, 220, 150), rgb(200, 90, 20), smooth(0.f, 1.f, q));
        });
        picture.fill(line({2.f, y < 1.f ? 14.f : y}, {d - 2.f, y < 1.f ? 14.f : y}, 1.2f), rgb(40, 20, 10),
                     0.6f);
    }
    // Grip grooves around the middle.
    for (int i = -3; i <= 3; ++i) {
        const float y = l * 0.5f + 5.f * i;
        picture.fill(line({2.5f, y}, {d - 2.5f, y}, 1.f), rgb(8, 50, 80), 0.7f);
        picture.fill(line({2.5f, y + 1.f}, {d - 2.5f, y + 1.f}, 0.8f), rgb(220, 255, 255), 0.4f);
    }
    picture.fill(outline(body, 1.f), rgb(6, 40, 64), 0.9f);
    return picture;
}

bool writePictures(const std::string& dataFolder) {
    const std::string folder = dataFolder + "/Mauerball/Grafik";
    if (!makeFolder(folder))
        return false;
    bool ok = background().save(folder + "/Hintergrund.png");
    ok = brick('F').save(folder + "/Stein_F.png") && ok;
    ok = brick('P').save(folder + "/Stein_P.png") && ok;
    ok = brick('N').save(folder + "/Stein_N.png") && ok;
    ok = ball().save(folder + "/Ball.png") && ok;
    ok = paddle().save(folder + "/Schlaeger.png") && ok;
    return ok;
}

} // namespace mauerball
