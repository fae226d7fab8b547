#include "Icons.hpp"

#include "Drawing.hpp"
#include "Files.hpp"
#include "KartenwirtPictures.hpp"
#include "MauerballData.hpp"
#include "PrallduellPictures.hpp"
#include "WabenfallPictures.hpp"

#include <cmath>
#include <functional>
#include <vector>

namespace icons {

namespace {

constexpr float kPi = 3.14159265f;
// Every icon is laid out on a square of this many units; painting scales it to the size asked.
constexpr float kUnits = 256.f;

const Colour kBlack{0.f, 0.f, 0.f, 1.f};
const Colour kWhite{1.f, 1.f, 1.f, 1.f};

// A gradient along a line with several stops.
Fill gradient(Point a, Point b, std::vector<std::pair<float, Colour>> stops) {
    Fill s = linear(a, Colour{}, b, Colour{});
    s.stops = std::move(stops);
    return s;
}

Figure rectangleFrom(float left, float top, float right, float bottom, float cornerRadius = 0.f) {
    return rectangleFigure(Bounds{left, top, right, bottom}, cornerRadius);
}

// The ground a piece of art lies on: a soft shadow under it, and after it a dark rim and a lit
// edge along the top.
void groundShadow(Drawing& z, const Figure& ground) {
    z.shadow(ground, Point{0.f, 6.f}, 12.f, 0.5f);
}

void groundEdge(Drawing& z, const Figure& ground, const Colour& light) {
    z.stroke(ground, 5.f, flat(light), 0.35f);
    z.stroke(ground, 2.f, flat(kBlack), 0.6f);
}

// A ball in flight: a fading trail of lighter discs back towards where it came from, a soft
// shadow, then the game's own ball, `width` units across, centred on `centre`.
struct Trail {
    Point origin;
    int count;     // discs between the ball and where it came from
    float radius;  // of the disc nearest the ball, before shrinking
    float shrink;  // each disc further back is this share of radius smaller
    float opacity; // the nearest disc's cover; each further back one step less
    Colour colour;
};

void flyingBall(Drawing& z, const Trail& trail, Point centre, float shadowRadius, const Canvas& picture,
                unsigned factor, float width, const std::function<void(Drawing&)>& vectorArt) {
    for (int i = trail.count; i >= 1; --i) {
        const float t = i / static_cast<float>(trail.count + 1);
        z.fill(circleFigure(
                   {centre.x + (trail.origin.x - centre.x) * t, centre.y + (trail.origin.y - centre.y) * t},
                   trail.radius * (1.f - trail.shrink * i)),
               flat(trail.colour), trail.opacity * (trail.count + 1 - i));
    }
    z.shadow(circleFigure(centre, shadowRadius), Point{2.f, 4.f}, 6.f, 0.5f);
    z.piece(picture, factor, Point{centre.x - width / 2.f, centre.y - width / 2.f}, width, vectorArt);
}

// ---- Kartenwirt: a fan of three aces from the game's own card sheet.

constexpr float kCardW = static_cast<float>(kartenwirt::kCardWidth);
constexpr float kCardH = static_cast<float>(kartenwirt::kCardHeight);

Colour cardInk(int suit) {
    return suit >= 2 ? rgb(204, 22, 34) : rgb(24, 24, 30);
}

// A suit sign size tall around p, made of the card sheet's own figures.
void suitSign(Drawing& z, int suit, Point p, float size) {
    z.transformed(p, 0.f, size, [&] {
        for (const Figure& part : kartenwirt::suitSignParts(suit))
            z.fill(part, flat(cardInk(suit)));
    });
}

// The ace as the card sheet draws it, in its pixels.
void aceVector(Drawing& z, int suit) {
    const Colour ink = cardInk(suit);
    const Point centre{kCardW / 2.f, kCardH / 2.f};
    z.fill(rectangleFrom(0.f, 0.f, kCardW, kCardH, 9.f), flat(rgb(251, 249, 242)));
    z.fill(ringFigure(centre, 43.f, 44.2f), flat(ink), 0.7f);
    z.fill(ringFigure(centre, 39.5f, 40.2f), flat(ink), 0.5f);
    for (int i = 0; i < 24; ++i) {
        const float w = i * kPi / 12.f;
        z.fill(circleFigure(Point{centre.x + 47.5f * std::sin(w), centre.y - 47.5f * std::cos(w)}, 1.3f),
               flat(ink), 0.7f);
    }
    suitSign(z, suit, centre, 66.f);
    // The corner index, and the same turned round in the opposite corner: the rank in the
    // card's own letters, as outlines, the small suit under it.
    static const Font::Outlines rank = kartenwirt::indexFont().outlines("A", kartenwirt::kIndexSize);
    const Point corner{std::round(kartenwirt::kIndexCentreX - rank.width / 2.f), kartenwirt::kIndexTop};
    const Point sign{kartenwirt::kIndexCentreX, kartenwirt::kIndexTop + rank.height + kartenwirt::kIndexGap +
                                                    kartenwirt::kIndexSuitSize / 2.f};
    for (const float degrees : {0.f, 180.f})
        z.transformed(degrees == 0.f ? Point{} : Point{kCardW, kCardH}, degrees, 1.f, [&] {
            z.transformed(corner, 0.f, 1.f, [&] { z.fill(outlineFigure(rank.lines), flat(ink)); });
            suitSign(z, suit, sign, kartenwirt::kIndexSuitSize);
        });
    z.stroke(rectangleFrom(0.7f, 0.7f, kCardW - 0.7f, kCardH - 0.7f, 8.3f), 1.3f, flat(rgb(140, 134, 122)),
             0.9f);
}

void paintKartenwirt(Drawing& z) {
    static const Canvas aces[4] = {kartenwirt::card(1, 0), kartenwirt::card(1, 1), kartenwirt::card(1, 2),
                                   kartenwirt::card(1, 3)};
    // Held in a hand: turned about a point below the cards, the ace of spades in front.
    const Point grip{128.f, 238.f};
    const float width = 96.f;
    const float height = width * kCardH / kCardW;
    const Point corner{-width / 2.f, -112.f - height / 2.f};
    const struct {
        int suit;
        float degrees;
    } fan[] = {{0, -22.f}, {2, 0.f}, {1, 22.f}};
    for (const auto& card : fan)
        z.transformed(grip, card.degrees, 1.f, [&] {
            const Figure outline =
                rectangleFrom(corner.x, corner.y, corner.x + width, corner.y + height, 9.f * width / kCardW);
            z.shadow(outline, Point{2.f, 5.f}, 10.f, 0.5f);
            z.piece(aces[card.suit], 1, corner, width, [&](Drawing& v) { aceVector(v, card.suit); });
        });
}

// ---- Mauerball: the game's bricks in their sockets on its own wall, the ball flying off the paddle.

// Where the wall picture lies: its grid's sockets (167 + 46 c, 129 + 34 r) fall on the icon's.
const Point kWallCorner{-129.f, -89.f};
constexpr float kSocketX = 38.f;
constexpr float kSocketY = 40.f;

void wallVector(Drawing& z) {
    // Only what the tile shows: the wall at the panel's corner, the panel and its sockets.
    z.fill(rectangleFrom(130.f, 90.f, 400.f, 360.f), flat(rgb(30, 35, 47)));
    z.fill(rectangleFrom(154.f, 116.f, 866.f, 648.f, 11.f), flat(rgb(90, 100, 125)), 0.5f);
    z.fill(rectangleFrom(157.f, 119.f, 863.f, 645.f, 8.f), flat(rgb(14, 17, 27)));
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 7; ++r) {
            const float x = 167.f + 46.f * c;
            const float y = 129.f + 34.f * r;
            const Figure socket = rectangleFrom(x, y, x + 42.f, y + 30.f, 3.f);
            z.fill(socket, flat(rgb(26, 31, 46)), 0.8f);
            z.stroke(socket, 1.f, flat(rgb(5, 6, 10)), 0.6f);
            z.fill(lineFigure({x + 3.f, y + 30.5f}, {x + 39.f, y + 30.5f}, 1.f), flat(rgb(60, 70, 96)), 0.5f);
        }
}

Figure starFigure(Point m, float outer, float inner) {
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        const float w = -kPi / 2.f + i * kPi / 5.f;
        const float r = i % 2 ? inner : outer;
        corners.push_back({m.x + r * std::cos(w), m.y + r * std::sin(w)});
    }
    return polygonFigure(corners);
}

// The three bricks as the brick game draws them, in their 42 x 30 pixels.
void brickVector(Drawing& z, char kind) {
    const float b = 42.f;
    const float h = 30.f;
    if (kind == 'F') {
        z.fill(rectangleFrom(0.5f, 0.5f, b - 0.5f, h - 0.5f, 2.f),
               linear({0.f, 0.f}, rgb(178, 186, 198), {0.f, h}, rgb(88, 96, 110)));
        z.stroke(rectangleFrom(2.f, 2.f, b - 2.f, h - 2.f, 0.5f), 2.f,
                 gradient({0.f, 0.f}, {b / 2.f, h / 2.f},
                          {{0.f, Colour{1.f, 1.f, 1.f, 0.55f}},
                           {0.5f, Colour{1.f, 1.f, 1.f, 0.f}},
                           {0.5f, Colour{0.f, 0.f, 0.f, 0.f}},
                           {1.f, Colour{0.f, 0.f, 0.f, 0.5f}}}));
        z.stroke(rectangleFrom(0.5f, 0.5f, b - 0.5f, h - 0.5f, 2.f), 1.f, flat(rgb(30, 34, 42)), 0.9f);
        for (const float dy : {1.f, 0.f})
            for (const Figure& strut : {lineFigure({8.f, 7.f + dy}, {b - 8.f, h - 7.f + dy}, 3.f),
                                        lineFigure({8.f, h - 7.f + dy}, {b - 8.f, 7.f + dy}, 3.f)})
                z.fill(strut, flat(dy > 0.f ? rgb(230, 236, 245) : rgb(60, 66, 78)), dy > 0.f ? 0.45f : 0.9f);
        for (const Point m :
             {Point{5.f, 5.f}, Point{b - 5.f, 5.f}, Point{5.f, h - 5.f}, Point{b - 5.f, h - 5.f}}) {
            z.fill(circleFigure({m.x + 0.6f, m.y + 0.8f}, 2.6f), flat(rgb(20, 22, 28)), 0.7f);
            z.fill(circleFigure(m, 2.4f), radial({m.x - 0.8f, m.y - 0.8f}, 2.6f,
                                                 {{0.f, rgb(250, 252, 255)}, {1.f, rgb(96, 104, 118)}}));
        }
    } else if (kind == 'P') {
        const Figure bar = rectangleFrom(0.5f, 0.5f, b - 0.5f, h - 0.5f, 7.f);
        z.fill(bar, linear({0.f, 0.f}, rgb(255, 226, 120), {0.f, h}, rgb(190, 118, 16)));
        z.fill(ellipseFigure({b * 0.5f, h * 0.22f}, b * 0.42f, h * 0.2f),
               linear({0.f, 0.f}, Colour{1.f, 1.f, 0.95f, 0.55f}, {0.f, h * 0.42f},
                      Colour{1.f, 1.f, 0.9f, 0.05f}));
        z.stroke(bar, 1.f, flat(rgb(110, 62, 6)), 0.95f);
        const Point m{b * 0.5f, h * 0.54f};
        z.fill(starFigure({m.x + 0.8f, m.y + 1.f}, 11.f, 4.6f), flat(rgb(90, 46, 0)), 0.6f);
        z.stroke(starFigure(m, 10.5f, 4.4f), 2.f, flat(rgb(120, 64, 4)));
        z.fill(starFigure(m, 10.5f, 4.4f),
               linear({0.f, m.y - 10.f}, rgb(255, 255, 240), {0.f, m.y + 9.f}, rgb(255, 236, 160)));
    } else {
        const float k = 7.f;
        const float l = 0.5f, o = 0.5f, r = b - 0.5f, u = h - 0.5f;
        const Figure block = polygonFigure(
            {{l + k, o}, {r - k, o}, {r, o + k}, {r, u - k}, {r - k, u}, {l + k, u}, {l, u - k}, {l, o + k}});
        z.fill(block, linear({0.f, 0.f}, rgb(236, 84, 70), {0.f, h}, rgb(122, 18, 24)));
        // The warning stripes at both ends.
        for (float x = -30.f; x < b; x += 6.f)
            for (const Figure& end : {rectangleFrom(0.f, 0.f, 9.f, h), rectangleFrom(b - 9.f, 0.f, b, h)})
                z.fillInside(lineFigure({x + 1.5f, h + 1.f}, {x + 1.5f + h + 2.f, -1.f}, 2.f), end,
                             flat(Colour{0.1f, 0.f, 0.f, 1.f}), 0.45f);
        z.stroke(block, 1.f, flat(rgb(70, 6, 10)), 0.95f);
        z.fill(rectangleFrom(11.f, 9.f, b - 11.f, h - 9.f, 4.f), flat(rgb(70, 8, 12)), 0.75f);
        z.fill(rectangleFrom(15.1f, h * 0.5f - 1.7f, b - 13.9f, h * 0.5f + 3.3f, 2.f), flat(rgb(30, 0, 0)),
               0.6f);
        z.fill(rectangleFrom(14.5f, h * 0.5f - 2.5f, b - 14.5f, h * 0.5f + 2.5f, 2.f),
               linear({0.f, h * 0.5f - 2.5f}, kWhite, {0.f, h * 0.5f + 2.5f}, rgb(255, 214, 204)));
    }
}

// The silver ball, 18 pixels.
void mauerballBallVector(Drawing& z) {
    const Point light{6.2f, 6.f};
    z.fill(circleFigure({9.f, 9.f}, 8.f),
           radial(light, 13.6f, {{0.f, kWhite}, {0.35f, rgb(196, 206, 224)}, {1.f, rgb(70, 80, 104)}}));
    z.fill(circleFigure(light, 1.8f), flat(kWhite), 0.9f);
}

// The paddle, upright, 14 x 100 pixels: a rod with orange caps and grip grooves.
void mauerballPaddleVector(Drawing& z) {
    const float d = 14.f;
    const float l = 100.f;
    const Figure body = rectangleFrom(0.5f, 0.5f, d - 0.5f, l - 0.5f, d * 0.5f - 0.5f);
    // Round across its thickness: bright a little left of the middle, dark at both sides.
    auto rounded = [&](const Colour& bright, const Colour& dark) {
        return gradient({0.f, 0.f}, {d, 0.f},
                        {{0.f, mix(bright, dark, 0.93f)},
                         {0.21f, mix(bright, dark, 0.5f)},
                         {0.42f, bright},
                         {0.71f, mix(bright, dark, 0.5f)},
                         {1.f, dark}});
    };
    z.fill(body, rounded(rgb(190, 250, 255), rgb(20, 120, 170)));
    for (const float y : {0.f, l - 14.f}) {
        z.fillInside(rectangleFrom(0.f, y, d, y + 14.f), body, rounded(rgb(255, 220, 150), rgb(200, 90, 20)));
        const float edge = y < 1.f ? 14.f : y;
        z.fill(lineFigure({2.f, edge}, {d - 2.f, edge}, 1.2f), flat(rgb(40, 20, 10)), 0.6f);
    }
    for (int i = -3; i <= 3; ++i) {
        const float y = l * 0.5f + 5.f * i;
        z.fill(lineFigure({2.5f, y}, {d - 2.5f, y}, 1.f), flat(rgb(8, 50, 80)), 0.7f);
        z.fill(lineFigure({2.5f, y + 1.f}, {d - 2.5f, y + 1.f}, 0.8f), flat(rgb(220, 255, 255)), 0.4f);
    }
    z.stroke(body, 1.f, flat(rgb(6, 40, 64)), 0.9f);
}

void paintMauerball(Drawing& z) {
    static const Canvas wall = mauerball::background();
    static const Canvas bricks[3] = {mauerball::brick('F', 2), mauerball::brick('P', 2),
                                     mauerball::brick('N', 2)};
    static const Canvas sphere = mauerball::ball(3);
    static const Canvas paddle = mauerball::paddle(2);
    const Figure tile = rectangleFrom(16.f, 16.f, 240.f, 240.f, 36.f);
    groundShadow(z, tile);
    z.pieceInside(tile, wall, 1, kWallCorner, static_cast<float>(wall.width()), wallVector);
    // A steel ceiling, gold prizes and red penalties below it; the ball has broken one out.
    const char* const rows[] = {"FFFF", "PNPP", "PP N"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            const char kind = rows[r][c];
            if (kind == ' ')
                continue;
            const Point corner{kSocketX + 46.f * c, kSocketY + 34.f * r};
            z.shadow(rectangleFrom(corner.x, corner.y, corner.x + 42.f, corner.y + 30.f, 3.f),
                     Point{1.5f, 3.f}, 4.f, 0.5f);
            const int which = kind == 'F' ? 0 : kind == 'P' ? 1 : 2;
            z.piece(bricks[which], 2, corner, 42.f, [kind](Drawing& v) { brickVector(v, kind); });
        }
    // The paddle lying along the bottom, the ball flying up from it towards the gap.
    z.transformed(Point{128.f, 210.f}, 90.f, 1.3f, [&] {
        const Point corner{-7.f, -50.f};
        z.shadow(rectangleFrom(corner.x, corner.y, corner.x + 14.f, corner.y + 100.f, 7.f), Point{-3.f, 0.f},
                 4.f, 0.55f);
        z.piece(paddle, 2, corner, 14.f, mauerballPaddleVector);
    });
    flyingBall(z, Trail{{112.f, 200.f}, 3, 12.f, 0.16f, 0.16f, rgb(200, 214, 240)}, Point{146.f, 160.f}, 12.f,
               sphere, 3, 27.f, mauerballBallVector);
    groundEdge(z, tile, rgb(150, 170, 210));
}

// ---- Wabenfall: the game's stones settled in the wells of its own board, cut as one big cell.

// The board picture lies at twice its size; its wells (2 + 28 c (+ 14 in even rows), 2 + 24 r)
// are placed so that the stones below sit in them.
constexpr float kBoardX0 = 50.f;
constexpr float kBoardY0 = 168.f;

Point boardPoint(float x, float y) {
    return Point{(x - kBoardX0) * 2.f, (y - kBoardY0) * 2.f};
}

// The top-left corner of the well in column c, row r, in board pixels.
Point well(int c, int r) {
    return Point{2.f + 28.f * c + (r % 2 == 0 ? 14.f : 0.f), 2.f + 24.f * r};
}

// The pointy-top hexagon of a cell whose top-left corner is (x, y), shrunk by margin.
Figure hexagonFigure(float x, float y, float margin) {
    const float sx = (14.f - margin) / 14.f;
    const float sy = (16.f - margin * 1.15f) / 16.f;
    const Point corners[6] = {{14.f, 0.f}, {28.f, 8.f}, {28.f, 24.f}, {14.f, 32.f}, {0.f, 24.f}, {0.f, 8.f}};
    std::vector<Point> e;
    for (const Point& p : corners)
        e.push_back(Point{x + 14.f + (p.x - 14.f) * sx, y + 16.f + (p.y - 16.f) * sy});
    return polygonFigure(e);
}

void boardVector(Drawing& z) {
    z.fill(rectangleFrom(40.f, 160.f, 170.f, 300.f),
           linear({40.f, 160.f}, rgb(40, 54, 86), {170.f, 300.f}, rgb(46, 60, 94)));
    for (int c = 0; c < 6; ++c)
        for (int r = 6; r < 13; ++r) {
            const Point m = well(c, r);
            z.fill(hexagonFigure(m.x, m.y, 0.5f), flat(rgb(120, 146, 190)), 0.55f);
            z.fill(hexagonFigure(m.x, m.y, 1.3f),
                   linear({0.f, m.y}, rgb(6, 10, 22), {0.f, m.y + 32.f}, rgb(22, 32, 56)));
        }
}

// A stone as the battle draws it, in its 28 x 32 pixels.
void wabenfallStoneVector(Drawing& z, int colour) {
    const Colour ground = wabenfall::stoneColour(colour);
    // The light runs 0.35 x / 28 + 0.65 y / 32: a gradient along that direction.
    const Point direction{0.35f / 28.f, 0.65f / 32.f};
    const float n = direction.x * direction.x + direction.y * direction.y;
    const Point end{direction.x / n, direction.y / n};
    z.fill(hexagonFigure(0.f, 0.f, 0.6f), flat(lighter(ground, 0.45f)));
    z.fill(hexagonFigure(0.f, 0.f, 1.5f), linear({}, lighter(ground, 1.35f), end, lighter(ground, 0.62f)));
    z.fill(hexagonFigure(0.f, 0.f, 3.4f), linear({}, lighter(ground, 1.12f), end, lighter(ground, 0.86f)));
    z.fill(ellipseFigure({10.f, 8.5f}, 6.5f, 3.2f), flat(kWhite), 0.28f);
    z.transformed(Point{0.8f, 0.9f}, 0.f, 1.f, [&] {
        for (const Figure& part : wabenfall::signParts(colour, {14.f, 16.f}))
            z.fill(part, flat(kBlack), 0.35f);
    });
    for (const Figure& part : wabenfall::signParts(colour, {14.f, 16.f}))
        z.fill(part, flat(wabenfall::signColour(colour)));
}

void paintWabenfall(Drawing& z) {
    static const Canvas board = wabenfall::board(2);
    static const Canvas stones[5] = {wabenfall::stone(0, 4), wabenfall::stone(1, 4), wabenfall::stone(2, 4),
                                     wabenfall::stone(3, 4), wabenfall::stone(4, 4)};
    std::vector<Point> corners;
    for (int i = 0; i < 6; ++i) {
        const float w = (60.f * i - 90.f) * kPi / 180.f;
        corners.push_back(Point{128.f + 122.f * std::cos(w), 129.f + 122.f * std::sin(w)});
    }
    const Figure cell = polygonFigure(corners);
    groundShadow(z, cell);
    z.pieceInside(cell, board, 2, boardPoint(0.f, 0.f), 2.f * wabenfall::kBoardWidth, boardVector);
    struct Stone {
        int c, r, colour;
    };
    const Stone lying[] = {{2, 10, 4}, {3, 10, 1}, {4, 10, 3}, {3, 9, 2}, {4, 9, 4}};
    auto lay = [&](Point corner, int colour) {
        const Point p = boardPoint(corner.x, corner.y);
        z.shadow(hexagonFigure(p.x, p.y, 0.f), Point{1.5f, 3.f}, 4.f, 0.5f);
        z.piece(stones[colour], 4, p, 56.f, [colour](Drawing& v) { wabenfallStoneVector(v, colour); });
    };
    for (const Stone& s : lying)
        lay(well(s.c, s.r), s.colour);
    // One more on its way down into the gap, a little above its well, with streaks above it.
    const Point falling{well(3, 8).x, well(3, 8).y - 9.f};
    for (int i = 0; i < 3; ++i) {
        const float x = boardPoint(falling.x + 14.f + (i - 1) * 6.f, 0.f).x;
        const float top = boardPoint(0.f, falling.y).y;
        z.fill(lineFigure({x, top - 14.f + (i == 1 ? -6.f : 0.f)}, {x, top + 10.f}, 3.f),
               flat(rgb(255, 244, 170)), 0.5f);
    }
    lay(falling, 0);
    groundEdge(z, cell, rgb(190, 210, 236));
}

// ---- Prallduell: the game's own court, its paddles and its ball in play.

// The court, 800 x 600, with its faint lines.
void hallVector(Drawing& z) {
    const Colour line = rgb(220, 230, 245);
    z.fill(rectangleFrom(0.f, 0.f, 800.f, 600.f),
           radial({400.f, 300.f}, 430.f,
                  {{0.f, rgb(26, 46, 78)}, {0.35f, rgb(24, 42, 72)}, {1.f, rgb(10, 18, 34)}}));
    z.fill(rectangleFrom(0.f, 0.f, 800.f, 600.f), gradient({0.f, 0.f}, {800.f, 0.f},
                                                           {{0.f, rgb(150, 36, 56, 0.34f)},
                                                            {0.32f, rgb(150, 36, 56, 0.f)},
                                                            {0.68f, rgb(30, 104, 176, 0.f)},
                                                            {1.f, rgb(30, 104, 176, 0.34f)}}));
    z.fill(rectangleFrom(8.f, 8.f, 48.f, 592.f), flat(kBlack), 0.16f);
    z.fill(rectangleFrom(752.f, 8.f, 792.f, 592.f), flat(kBlack), 0.16f);
    z.stroke(rectangleFrom(8.f, 8.f, 792.f, 592.f, 6.f), 3.f, flat(line), 0.32f);
    z.fill(lineFigure({48.f, 8.f}, {48.f, 592.f}, 2.f), flat(line), 0.32f);
    z.fill(lineFigure({752.f, 8.f}, {752.f, 592.f}, 2.f), flat(line), 0.32f);
    z.fill(ringFigure({400.f, 300.f}, 68.5f, 71.5f), flat(line), 0.32f);
    for (float y = 14.f; y + 18.f <= 586.f; y += 30.f)
        z.fill(rectangleFrom(398.5f, y, 401.5f, y + 18.f, 1.f), flat(line), 0.32f);
    z.fill(circleFigure({400.f, 300.f}, 5.f), flat(line), 0.32f);
}

// The right paddle, 16 x 90, its face on the left.
void prallPaddleVector(Drawing& z) {
    const float w = 16.f;
    const float h = 90.f;
    z.fill(rectangleFrom(0.5f, 0.5f, w - 0.5f, h - 0.5f, 6.f), flat(rgb(20, 24, 32)));
    const Colour dark = rgb(70, 90, 120);
    const Colour bright = rgb(200, 225, 250);
    z.fill(rectangleFrom(1.5f, 1.5f, w - 1.5f, h - 1.5f, 5.f), gradient({1.5f, 0.f}, {w - 1.5f, 0.f},
                                                                        {{0.f, mix(dark, bright, 0.99f)},
                                                                         {0.5f, mix(dark, bright, 0.84f)},
                                                                         {1.f, mix(dark, bright, 0.26f)}}));
    z.fill(rectangleFrom(1.5f, h / 2.f - 16.f, w - 1.5f, h / 2.f + 16.f), flat(rgb(24, 30, 42)), 0.85f);
    for (float y = h / 2.f - 13.f; y < h / 2.f + 14.f; y += 5.f)
        z.fill(rectangleFrom(2.f, y, w - 2.f, y + 1.5f), flat(rgb(90, 110, 140)), 0.7f);
    z.fill(rectangleFrom(1.5f, 4.f, 3.5f, h - 4.f, 1.f), flat(kWhite), 0.55f);
    z.fill(ellipseFigure({6.f, 10.f}, 2.f, 5.f), flat(kWhite), 0.4f);
}

// The ball, 20 pixels, with its seam.
void prallBallVector(Drawing& z) {
    const Point m{10.f, 10.f};
    const Figure sphere = circleFigure(m, 8.f);
    z.fill(circleFigure(m, 8.8f), flat(rgb(40, 24, 8)), 0.8f);
    z.fill(sphere, radial({7.f, 7.f}, 13.6f, {{0.f, rgb(255, 236, 150)}, {1.f, rgb(214, 110, 20)}}));
    z.fillInside(ringFigure({-1.f, 10.f}, 7.4f, 8.8f), sphere, flat(kWhite), 0.9f);
    z.fillInside(ringFigure({21.f, 10.f}, 7.4f, 8.8f), sphere, flat(kWhite), 0.9f);
    z.fill(ellipseFigure({7.f, 6.5f}, 2.2f, 1.6f), flat(kWhite), 0.7f);
}

void paintPrallduell(Drawing& z) {
    static const Canvas hall = prallduell::background();
    static const Canvas paddle = prallduell::paddle(3);
    static const Canvas sphere = prallduell::ball(3);
    // The whole court, seen from above: wider than high, as the game's window.
    const Figure field = rectangleFrom(10.f, 46.f, 246.f, 223.f, 16.f);
    groundShadow(z, field);
    z.pieceInside(field, hall, 1, Point{10.f, 46.f}, 236.f, hallVector);
    // The left paddle is the right one turned round, as the game mirrors it.
    const float b = 16.f;
    const float h = 90.f;
    const struct {
        Point centre;
        float degrees;
    } paddlePlaces[] = {{{40.f, 108.f}, 180.f}, {{215.f, 160.f}, 0.f}};
    for (const auto& s : paddlePlaces)
        z.transformed(s.centre, s.degrees, 1.3f, [&] {
            z.shadow(rectangleFrom(-b / 2.f, -h / 2.f, b / 2.f, h / 2.f, 6.f),
                     Point{s.degrees == 0.f ? 2.f : -2.f, s.degrees == 0.f ? 4.f : -4.f}, 5.f, 0.55f);
            z.piece(paddle, 3, Point{-b / 2.f, -h / 2.f}, b, prallPaddleVector);
        });
    flyingBall(z, Trail{{58.f, 100.f}, 4, 14.f, 0.12f, 0.1f, rgb(255, 200, 90)}, Point{148.f, 116.f}, 15.f,
               sphere, 3, 38.f, prallBallVector);
    groundEdge(z, field, rgb(120, 150, 200));
}

// ---- Zeigerkunst: the trainer's coloured boxes, the pointer clicking the biggest.

// A target box, shaded: lit from the top, a dark rim, a soft shadow.
void targetBox(Drawing& z, Bounds b, const Colour& colour) {
    const Figure box = rectangleFrom(b.left, b.top, b.right, b.bottom, 4.f);
    z.shadow(box, Point{3.f, 7.f}, 10.f, 0.5f);
    z.fill(box, linear({0.f, b.top}, lighter(colour, 1.18f), {0.f, b.bottom}, lighter(colour, 0.72f)));
    z.fillInside(rectangleFrom(b.left, b.top, b.right, b.top + (b.bottom - b.top) * 0.45f), box, flat(kWhite),
                 0.16f);
    z.stroke(rectangleFrom(b.left + 3.f, b.top + 3.f, b.right - 3.f, b.bottom - 3.f, 2.f), 2.f,
             flat(lighter(colour, 1.6f)), 0.35f);
    z.stroke(box, 3.f, flat(lighter(colour, 0.35f)), 0.9f);
}

void paintZeigerkunst(Drawing& z) {
    // Colours as the trainer draws them: each channel between 50 and 254.
    targetBox(z, Bounds{24.f, 30.f, 92.f, 88.f}, rgb(250, 176, 54));
    targetBox(z, Bounds{170.f, 58.f, 226.f, 108.f}, rgb(76, 206, 120));
    targetBox(z, Bounds{30.f, 160.f, 86.f, 226.f}, rgb(214, 70, 196));
    targetBox(z, Bounds{84.f, 88.f, 186.f, 182.f}, rgb(70, 142, 246));
    // The usual arrow, its tip on the box, and the flash of the click.
    const Point peak{142.f, 134.f};
    for (const float w : {-150.f, -105.f, -60.f}) {
        const float b = w * kPi / 180.f;
        z.fill(lineFigure({peak.x + 14.f * std::cos(b), peak.y + 14.f * std::sin(b)},
                          {peak.x + 30.f * std::cos(b), peak.y + 30.f * std::sin(b)}, 5.f),
               flat(rgb(255, 250, 210)), 0.95f);
    }
    const float s = 5.6f;
    const Point shape[] = {{0.f, 0.f},    {0.f, 17.f},   {4.f, 13.3f}, {7.f, 20.f},
                           {9.6f, 18.9f}, {6.7f, 12.4f}, {12.f, 12.f}};
    std::vector<Point> corners;
    for (const Point& e : shape)
        corners.push_back(Point{peak.x + e.x * s, peak.y + e.y * s});
    const Figure arrow = polygonFigure(corners);
    z.shadow(arrow, Point{5.f, 8.f}, 6.f, 0.55f);
    z.fill(arrow, linear(peak, kWhite, {peak.x + 50.f, peak.y + 110.f}, rgb(200, 204, 214)));
    z.stroke(arrow, 6.f, flat(rgb(16, 16, 20)));
}

using Painter = void (*)(Drawing&);

Painter painterFor(const std::string& game) {
    const struct {
        const char* game;
        Painter painter;
    } painter[] = {{"Kartenwirt", paintKartenwirt},
                   {"Mauerball", paintMauerball},
                   {"Wabenfall", paintWabenfall},
                   {"Prallduell", paintPrallduell},
                   {"Zeigerkunst", paintZeigerkunst}};
    for (const auto& m : painter)
        if (game == m.game)
            return m.painter;
    return nullptr;
}

} // namespace

Canvas symbol(const std::string& game, unsigned size) {
    Canvas picture(size, size);
    if (const Painter paintIcon = painterFor(game)) {
        Drawing z(&picture, false, kUnits);
        paintIcon(z);
    }
    return picture;
}

std::string vectorIcon(const std::string& game) {
    Drawing z(nullptr, true, kUnits);
    if (const Painter paintIcon = painterFor(game))
        paintIcon(z);
    return z.svgDocument();
}

bool writeIcons(const std::string& dataFolder) {
    const std::string folder = dataFolder + "/Symbole";
    if (!makeFolder(folder))
        return false;
    bool ok = true;
    for (const char* game : kGames) {
        for (unsigned size : kSizes)
            ok = symbol(game, size).save(folder + "/" + game + "-" + std::to_string(size) + ".png") && ok;
        ok = writeText(folder + "/" + game + ".svg", vectorIcon(game)) && ok;
    }
    return ok;
}

} // namespace icons
