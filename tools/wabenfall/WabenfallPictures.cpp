#include "WabenfallPictures.hpp"

#include "Files.hpp"
#include "Noise.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace wabenfall {

namespace {

constexpr float kPi = 3.14159265f;

struct StoneKind {
    Colour ground;
    Colour sign; // the symbol, light on dark stones and dark on the light one
};

// Colours that stay apart for colour-blind players (after Okabe and Ito), each with a symbol:
// 0 star, 1 bell, 2 snowflake, 3 tree, 4 heart.
const StoneKind kKinds[kColours] = {
    {rgb(240, 214, 60), rgb(96, 62, 0)},      {rgb(213, 94, 0), rgb(255, 246, 232)},
    {rgb(86, 180, 233), rgb(255, 255, 255)},  {rgb(0, 150, 110), rgb(240, 255, 246)},
    {rgb(204, 110, 167), rgb(255, 244, 250)},
};

const Point kStoneCentre{14.f, 16.f};

std::vector<Figure> star(Point m, float outer, float inner) {
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        const float w = -kPi / 2.f + i * kPi / 5.f;
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back({m.x + r * std::cos(w), m.y + r * std::sin(w)});
    }
    return {polygonFigure(corners)};
}

std::vector<Figure> bell(Point m) {
    return {circleFigure({m.x, m.y - 2.2f}, 3.8f),
            polygonFigure({{m.x - 3.8f, m.y - 2.4f},
                           {m.x + 3.8f, m.y - 2.4f},
                           {m.x + 4.6f, m.y + 2.2f},
                           {m.x + 6.2f, m.y + 4.0f},
                           {m.x - 6.2f, m.y + 4.0f},
                           {m.x - 4.6f, m.y + 2.2f}}),
            circleFigure({m.x, m.y + 5.4f}, 1.6f), ringFigure({m.x, m.y - 6.6f}, 0.7f, 1.6f)};
}

std::vector<Figure> snowflake(Point m) {
    std::vector<Figure> parts;
    const float r = 6.6f;
    for (int arm = 0; arm < 6; ++arm) {
        const float w = kPi / 2.f + arm * kPi / 3.f;
        const Point peak{m.x + r * std::cos(w), m.y + r * std::sin(w)};
        parts.push_back(lineFigure(m, peak, 1.5f));
        // A small V on every arm, two thirds out.
        const Point branch{m.x + 0.58f * r * std::cos(w), m.y + 0.58f * r * std::sin(w)};
        for (float side : {-1.f, 1.f}) {
            const float aw = w + side * kPi / 4.f;
            parts.push_back(
                lineFigure(branch, {branch.x + 2.6f * std::cos(aw), branch.y + 2.6f * std::sin(aw)}, 1.2f));
        }
    }
    parts.push_back(circleFigure(m, 1.6f));
    return parts;
}

std::vector<Figure> tree(Point m) {
    return {polygonFigure({{m.x, m.y - 7.5f},
                           {m.x + 4.2f, m.y - 2.2f},
                           {m.x + 2.2f, m.y - 2.2f},
                           {m.x + 5.8f, m.y + 3.0f},
                           {m.x - 5.8f, m.y + 3.0f},
                           {m.x - 2.2f, m.y - 2.2f},
                           {m.x - 4.2f, m.y - 2.2f}}),
            rectangleFigure({m.x - 1.3f, m.y + 2.5f, m.x + 1.3f, m.y + 6.2f})};
}

std::vector<Figure> heart(Point m) {
    const float s = 12.5f;
    return {circleFigure({m.x - 0.245f * s, m.y - 0.16f * s}, 0.262f * s),
            circleFigure({m.x + 0.245f * s, m.y - 0.16f * s}, 0.262f * s),
            polygonFigure({{m.x - 0.49f * s, m.y - 0.10f * s},
                           {m.x - 0.3f * s, m.y + 0.16f * s},
                           {m.x, m.y + 0.5f * s},
                           {m.x + 0.3f * s, m.y + 0.16f * s},
                           {m.x + 0.49f * s, m.y - 0.10f * s},
                           {m.x, m.y - 0.16f * s}})};
}

} // namespace

Colour stoneColour(int colour) {
    return kKinds[colour].ground;
}

Colour signColour(int colour) {
    return kKinds[colour].sign;
}

std::vector<Figure> signParts(int colour, Point m) {
    switch (colour) {
    case 0:
        return star(m, 7.2f, 3.0f);
    case 1:
        return bell(m);
    case 2:
        return snowflake(m);
    case 3:
        return tree(m);
    default:
        return heart(m);
    }
}

namespace {

Shape sign(int colour, Point m) {
    return united(signParts(colour, m));
}

// Light from the top left: t runs 0 at the top-left corner to 1 at the bottom right.
float light(Point p, float width, float height) {
    return std::clamp((p.x / width) * 0.35f + (p.y / height) * 0.65f, 0.f, 1.f);
}

} // namespace

Shape hexagon(float x, float y, float margin) {
    const Shape f = polygon({{x + 14.f, y},
                             {x + 28.f, y + 8.f},
                             {x + 28.f, y + 24.f},
                             {x + 14.f, y + 32.f},
                             {x, y + 24.f},
                             {x, y + 8.f}});
    return margin == 0.f ? f : grown(f, -margin);
}

bool isWall(int column, int row) {
    if (column == kColumns - 1 && row % 2 == 0)
        return true;
    const int wedges[][2] = {{6, 0},  {7, 0},  {8, 0},  {7, 1},  {8, 1},  {7, 2},
                             {6, 14}, {7, 14}, {8, 14}, {7, 13}, {8, 13}, {7, 12}};
    for (const auto& k : wedges)
        if (k[0] == column && k[1] == row)
            return true;
    return false;
}

Canvas stone(int colour, unsigned factor) {
    const StoneKind& kind = kKinds[colour];
    Canvas picture = Canvas::enlarged(kStoneWidth, kStoneHeight, factor);
    const float b = static_cast<float>(kStoneWidth);
    const float h = static_cast<float>(kStoneHeight);
    // The dark rim, then the raised face lit from the top left, then a soft gloss.
    picture.fill(hexagon(0.f, 0.f, 0.6f), lighter(kind.ground, 0.45f));
    picture.fill(hexagon(0.f, 0.f, 1.5f), [&](Point p) {
        return mix(lighter(kind.ground, 1.35f), lighter(kind.ground, 0.62f), light(p, b, h));
    });
    picture.fill(hexagon(0.f, 0.f, 3.4f), [&](Point p) {
        return mix(lighter(kind.ground, 1.12f), lighter(kind.ground, 0.86f), light(p, b, h));
    });
    picture.fill(ellipse({10.f, 8.5f}, 6.5f, 3.2f), rgb(255, 255, 255), 0.28f);
    // The symbol with a small shadow, so it reads on every colour.
    const Point m = kStoneCentre;
    picture.fill(sign(colour, {m.x + 0.8f, m.y + 0.9f}), rgb(0, 0, 0), 0.35f);
    picture.fill(sign(colour, m), kind.sign);
    return picture;
}

Canvas board(unsigned factor) {
    const float b = static_cast<float>(kBoardWidth);
    const float h = static_cast<float>(kBoardHeight);
    Canvas picture = Canvas::enlarged(kBoardWidth, kBoardHeight, factor);
    const Noise frost(81u);
    // The panel: dark ice with a faint grain, a light 2-pixel frame.
    picture.fill(rectangle({0.f, 0.f, b, h}, 3.f), rgb(190, 210, 236));
    picture.fill(rectangle({kFrame, kFrame, b - kFrame, h - kFrame}, 2.f), [&](Point p) {
        const float n = frost.layered(p.x / 18.f, p.y / 18.f, 3);
        return mix(rgb(34, 46, 74), rgb(52, 68, 104), n);
    });
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            const float x = kFrame + 28.f * c + (r % 2 == 0 ? 14.f : 0.f);
            const float y = kFrame + 24.f * r;
            if (isWall(c, r)) {
                // A raised block of ice, lit from the top left, with frost on it.
                picture.fill(hexagon(x, y, 0.5f), rgb(70, 86, 118));
                picture.fill(hexagon(x, y, 1.6f), [&](Point p) {
                    const float n = frost.layered(p.x / 5.f, p.y / 5.f, 2);
                    const Colour ground = mix(rgb(200, 216, 238), rgb(112, 132, 168), (p.y - y) / 32.f);
                    return mix(ground, rgb(232, 242, 255), n * 0.35f);
                });
                picture.fill(line({x + 6.f, y + 12.f}, {x + 13.f, y + 6.f}, 1.4f), rgb(255, 255, 255), 0.55f);
            } else {
                // A well for one stone: dark, its lower edge catching a little light.
                picture.fill(hexagon(x, y, 0.5f), rgb(120, 146, 190), 0.55f);
                picture.fill(hexagon(x, y, 1.3f),
                             [&](Point p) { return mix(rgb(6, 10, 22), rgb(22, 32, 56), (p.y - y) / 32.f); });
            }
        }
    return picture;
}

bool writePictures(const std::string& dataFolder) {
    const std::string graphics = dataFolder + "/Wabenfall/Grafik/";
    if (!makeFolder(graphics))
        return false;
    bool ok = night().save(graphics + "Hintergrund.png");
    ok = board().save(graphics + "Spielfeld.png") && ok;
    for (int colour = 0; colour < kColours; ++colour)
        ok = stone(colour).save(graphics + "Hexagon" + std::to_string(colour) + "_w.png") && ok;
    return ok;
}

} // namespace wabenfall
