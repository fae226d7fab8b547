#include "PrallduellPictures.hpp"

#include "Files.hpp"
#include "Noise.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace prallduell {

namespace {

constexpr float kW = static_cast<float>(kCourtWidth);
constexpr float kH = static_cast<float>(kCourtHeight);
constexpr float kPi = 3.14159265f;

// The court: a deep blue hall floor, warmer towards the left player, cooler towards the
// right. Its lines stay faint so the white scores and the balls stand out on it.
const Colour kFloorCentre = rgb(26, 46, 78);
const Colour kFloorEdge = rgb(10, 18, 34);
const Colour kLeftTint = rgb(150, 36, 56);
const Colour kRightTint = rgb(30, 104, 176);
const Colour kLine = rgb(220, 230, 245, 0.32f);
constexpr float kBorder = 8.f; // the outer line's distance from the window edge
constexpr float kLineWidth = 3.f;
constexpr float kCircleRadius = 70.f;
constexpr float kDashLength = 18.f; // the dashed centre line
constexpr float kGapLength = 12.f;
constexpr float kGoalZone = 40.f; // the strip before each back wall

float smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

Colour hallFloor(Point p, const Noise& grain) {
    // Lit from above the middle, darker into the corners.
    const float dx = (p.x - kW / 2.f) / (kW / 2.f);
    const float dy = (p.y - kH / 2.f) / (kH / 2.f);
    const float light = 1.f - smooth(0.2f, 1.5f, std::sqrt(dx * dx * 0.8f + dy * dy));
    Colour c = mix(kFloorEdge, kFloorCentre, light);
    // Each half leans towards its player's colour near its back wall.
    const float side = smooth(0.35f, 1.f, std::abs(dx));
    c = mix(c, dx < 0.f ? kLeftTint : kRightTint, 0.34f * side);
    // Floor boards running across, with a fine grain.
    const float board = std::fmod(p.y, 50.f) < 1.2f ? 0.9f : 1.f;
    const float grit = 0.94f + 0.1f * grain.layered(p.x * 0.004f, p.y * 0.05f, 3);
    return lighter(c, board * grit);
}

Shape centreLine() {
    std::vector<Shape> dashes;
    // Whole dashes only, the last one ending as far from the bottom line as the first
    // begins from the top.
    const float end = kH - kBorder - 6.f;
    for (float y = kBorder + 6.f; y + kDashLength <= end; y += kDashLength + kGapLength)
        dashes.push_back(rectangle(
            Bounds{kW / 2.f - kLineWidth / 2.f, y, kW / 2.f + kLineWidth / 2.f, y + kDashLength}, 1.f));
    return unite(dashes);
}

// The tile under every power-up: a rounded square in its own colour, lit from the top left,
// with a dark rim so it reads on the floor.
void tile(Canvas& picture, const Colour& colour) {
    const float k = static_cast<float>(kTile);
    const Shape plate = rectangle(Bounds{1.f, 1.f, k - 1.f, k - 1.f}, 8.f);
    picture.fill(plate, rgb(8, 10, 16));
    const Shape inner = rectangle(Bounds{2.5f, 2.5f, k - 2.5f, k - 2.5f}, 6.5f);
    picture.fill(inner, [&](Point p) {
        const float t = (p.x + p.y) / (2.f * k);
        return mix(lighter(colour, 1.35f), lighter(colour, 0.6f), t);
    });
    // Gloss on the upper half.
    picture.fill(intersection(inner, ellipse(Point{k * 0.4f, k * 0.05f}, k * 0.7f, k * 0.42f)),
                 rgb(255, 255, 255), 0.16f);
}

// A sign on the tile with a soft shadow below it.
void sign(Canvas& picture, const Shape& shape, const Colour& colour, const Colour& edge) {
    picture.fill(moved(shape, 1.f, 0.f, Point{1.2f, 1.6f}), rgb(0, 0, 0), 0.45f);
    picture.fill(grown(shape, 0.8f), edge);
    picture.fill(shape, colour);
}

Shape arc(Point centre, float inner, float outer, float fromDegrees, float toDegrees) {
    // A part of a ring between two angles (degrees, clockwise from the right).
    const float a = fromDegrees * kPi / 180.f;
    const float b = toDegrees * kPi / 180.f;
    std::vector<Point> wedge{centre};
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const float w = a + (b - a) * static_cast<float>(i) / steps;
        wedge.push_back(Point{centre.x + std::cos(w) * outer * 1.5f, centre.y + std::sin(w) * outer * 1.5f});
    }
    return intersection(ring(centre, inner, outer), polygon(wedge));
}

void clampShape(Canvas& picture) {
    // A padlock: the shackle over the body, a keyhole in it.
    tile(picture, rgb(190, 52, 46));
    const Shape shackle = arc(Point{20.f, 17.f}, 5.f, 8.5f, 180.f, 360.f);
    const Shape legs =
        unite(rectangle(Bounds{11.5f, 16.f, 15.f, 21.f}), rectangle(Bounds{25.f, 16.f, 28.5f, 21.f}));
    sign(picture, unite(shackle, legs), rgb(214, 220, 228), rgb(40, 42, 50));
    const Shape body = rectangle(Bounds{9.f, 19.f, 31.f, 33.f}, 3.f);
    picture.fill(moved(body, 1.f, 0.f, Point{1.2f, 1.6f}), rgb(0, 0, 0), 0.45f);
    picture.fill(grown(body, 0.8f), rgb(60, 40, 10));
    picture.fill(body,
                 [](Point p) { return mix(rgb(255, 214, 90), rgb(186, 130, 30), (p.y - 19.f) / 14.f); });
    const Shape keyhole = unite(circle(Point{20.f, 24.5f}, 2.4f),
                                polygon({{18.8f, 25.f}, {21.2f, 25.f}, {22.f, 30.f}, {18.f, 30.f}}));
    picture.fill(keyhole, rgb(40, 26, 8));
}

void reversal(Canvas& picture) {
    // A round arrow turning back on itself.
    tile(picture, rgb(132, 70, 190));
    const Point centre{20.f, 20.5f};
    const Shape ringPart = arc(centre, 7.f, 11.5f, -40.f, 230.f);
    // The head at the ring's open end (at -40 degrees), pointing along the turn backwards.
    const float w = -40.f * kPi / 180.f;
    const Point end{centre.x + std::cos(w) * 9.25f, centre.y + std::sin(w) * 9.25f};
    const Point across{std::cos(w), std::sin(w)};
    const Point along{std::sin(w), -std::cos(w)}; // against the turn
    const Shape peak = polygon({{end.x + across.x * 8.f, end.y + across.y * 8.f},
                                {end.x + along.x * 8.f, end.y + along.y * 8.f},
                                {end.x - across.x * 8.f, end.y - across.y * 8.f}});
    sign(picture, unite(ringPart, peak), rgb(250, 246, 255), rgb(52, 20, 80));
}

void snail(Canvas& picture) {
    // A snail creeping to the right: a long body, two feelers, a striped round shell.
    tile(picture, rgb(64, 150, 72));
    const Shape body = unite({rectangle(Bounds{6.f, 26.f, 32.f, 31.f}, 2.5f), circle(Point{31.f, 25.5f}, 4.f),
                              line(Point{31.f, 23.f}, Point{29.5f, 14.f}, 1.6f),
                              line(Point{33.f, 23.f}, Point{35.f, 15.f}, 1.6f),
                              circle(Point{29.5f, 14.f}, 1.7f), circle(Point{35.f, 15.f}, 1.7f)});
    sign(picture, body, rgb(236, 214, 160), rgb(70, 50, 20));
    const Point shellCentre{17.f, 19.f};
    const Shape shell = circle(shellCentre, 9.5f);
    picture.fill(moved(shell, 1.f, 0.f, Point{1.2f, 1.6f}), rgb(0, 0, 0), 0.45f);
    picture.fill(grown(shell, 0.8f), rgb(60, 30, 10));
    picture.fill(shell, [&](Point p) {
        const float t = std::clamp((p.x - shellCentre.x + p.y - shellCentre.y) / 20.f + 0.5f, 0.f, 1.f);
        return mix(rgb(214, 140, 64), rgb(120, 62, 24), t);
    });
    // The spiral: rings that shrink towards a point off the middle.
    picture.fill(arc(Point{17.5f, 19.5f}, 5.6f, 6.8f, 0.f, 300.f), rgb(84, 40, 14));
    picture.fill(arc(Point{18.f, 20.f}, 2.4f, 3.5f, 60.f, 360.f), rgb(84, 40, 14));
    picture.fill(circle(Point{29.f, 25.f}, 0.9f), rgb(30, 20, 10));
}

void bolt(Canvas& picture) {
    tile(picture, rgb(214, 120, 20));
    const Shape zigzag = polygon(
        {{23.f, 4.f}, {10.f, 22.f}, {18.5f, 22.f}, {14.f, 36.f}, {30.f, 16.f}, {21.f, 16.f}, {26.f, 4.f}});
    picture.fill(moved(zigzag, 1.f, 0.f, Point{1.2f, 1.6f}), rgb(0, 0, 0), 0.45f);
    picture.fill(grown(zigzag, 0.9f), rgb(90, 40, 0));
    picture.fill(zigzag,
                 [](Point p) { return mix(rgb(255, 252, 200), rgb(255, 200, 30), (p.y - 4.f) / 32.f); });
}

} // namespace

Canvas background() {
    Canvas picture(kCourtWidth, kCourtHeight);
    const Noise grain(907);
    picture.paintAll([&](Point p) { return hallFloor(p, grain); });

    // A darker strip before each back wall, where the ball costs points.
    picture.fill(rectangle(Bounds{kBorder, kBorder, kBorder + kGoalZone, kH - kBorder}), rgb(0, 0, 0), 0.16f);
    picture.fill(rectangle(Bounds{kW - kBorder - kGoalZone, kBorder, kW - kBorder, kH - kBorder}),
                 rgb(0, 0, 0), 0.16f);

    const Shape outer =
        outline(rectangle(Bounds{kBorder, kBorder, kW - kBorder, kH - kBorder}, 6.f), kLineWidth);
    const Shape goalLines = unite(
        line(Point{kBorder + kGoalZone, kBorder}, Point{kBorder + kGoalZone, kH - kBorder}, 2.f),
        line(Point{kW - kBorder - kGoalZone, kBorder}, Point{kW - kBorder - kGoalZone, kH - kBorder}, 2.f));
    const Shape circleOutline =
        ring(Point{kW / 2.f, kH / 2.f}, kCircleRadius - kLineWidth / 2.f, kCircleRadius + kLineWidth / 2.f);
    const Shape point = circle(Point{kW / 2.f, kH / 2.f}, 5.f);
    for (const Shape& line : {outer, goalLines, circleOutline, centreLine(), point})
        picture.fill(line, kLine);
    return picture;
}

Canvas paddle(unsigned factor) {
    // The right paddle; its face, towards the field, is the left side. A light alloy body with
    // a rounded face, a dark grip band in the middle and a bright edge where the ball strikes.
    const float w = static_cast<float>(kPaddleWidth);
    const float h = static_cast<float>(kPaddleHeight);
    Canvas picture = Canvas::enlarged(kPaddleWidth, kPaddleHeight, factor);
    const Shape body = rectangle(Bounds{0.5f, 0.5f, w - 0.5f, h - 0.5f}, 6.f);
    picture.fill(body, rgb(20, 24, 32));
    const Shape inner = rectangle(Bounds{1.5f, 1.5f, w - 1.5f, h - 1.5f}, 5.f);
    picture.fill(inner, [&](Point p) {
        // Round across its width: bright at the face, dark at the back.
        const float u = (p.x - 1.5f) / (w - 3.f);
        const float rounded = std::sin((0.15f + 0.85f * (1.f - u)) * kPi * 0.55f);
        return mix(rgb(70, 90, 120), rgb(200, 225, 250), rounded);
    });
    // Grip band with ridges.
    picture.fill(rectangle(Bounds{1.5f, h / 2.f - 16.f, w - 1.5f, h / 2.f + 16.f}), rgb(24, 30, 42), 0.85f);
    for (float y = h / 2.f - 13.f; y < h / 2.f + 14.f; y += 5.f)
        picture.fill(rectangle(Bounds{2.f, y, w - 2.f, y + 1.5f}), rgb(90, 110, 140), 0.7f);
    // The striking edge and the highlight on top of the curve.
    picture.fill(rectangle(Bounds{1.5f, 4.f, 3.5f, h - 4.f}, 1.f), rgb(255, 255, 255), 0.55f);
    picture.fill(ellipse(Point{6.f, 10.f}, 2.f, 5.f), rgb(255, 255, 255), 0.4f);
    return picture;
}

Canvas ball(unsigned factor) {
    // A small bright ball with a curved seam, so it visibly turns when it wobbles. The picture
    // keeps a clear rim around it.
    const float g = static_cast<float>(kBallSize);
    const Point centre{g / 2.f, g / 2.f};
    constexpr float r = 8.f;
    Canvas picture = Canvas::enlarged(kBallSize, kBallSize, factor);
    const Shape sphere = circle(centre, r);
    picture.fill(circle(centre, r + 0.8f), rgb(40, 24, 8), 0.8f);
    picture.fill(sphere, [&](Point p) {
        const float dx = p.x - (centre.x - 3.f);
        const float dy = p.y - (centre.y - 3.f);
        const float t = std::clamp(std::sqrt(dx * dx + dy * dy) / (r * 1.7f), 0.f, 1.f);
        return mix(rgb(255, 236, 150), rgb(214, 110, 20), t);
    });
    // The seam: two arcs bowing towards each other.
    const Shape seam = unite(intersection(sphere, ring(Point{centre.x - 11.f, centre.y}, 7.4f, 8.8f)),
                             intersection(sphere, ring(Point{centre.x + 11.f, centre.y}, 7.4f, 8.8f)));
    picture.fill(seam, rgb(255, 255, 255), 0.9f);
    picture.fill(ellipse(Point{centre.x - 3.f, centre.y - 3.5f}, 2.2f, 1.6f), rgb(255, 255, 255), 0.7f);
    return picture;
}

Canvas powerup(int kind) {
    Canvas picture(kTile, kTile);
    switch (kind) {
    case 0:
        clampShape(picture);
        break;
    case 1:
        reversal(picture);
        break;
    case 2:
        snail(picture);
        break;
    default:
        bolt(picture);
        break;
    }
    return picture;
}

bool writePictures(const std::string& dataFolder) {
    const std::string folder = dataFolder + "/Prallduell/Grafik";
    if (!makeFolder(folder) || !background().save(folder + "/Hintergrund.png") ||
        !paddle().save(folder + "/Schläger.png") || !ball().save(folder + "/Ball.png"))
        return false;
    for (int kind = 0; kind < 4; ++kind)
        if (!powerup(kind).save(folder + "/PU" + std::to_string(kind + 1) + ".png"))
            return false;
    return true;
}

} // namespace prallduell
