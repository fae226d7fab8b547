#include "KartenwirtPictures.hpp"

#include "Files.hpp"
#include "Font.hpp"
#include "Noise.hpp"
#include "Sources.hpp"

#include <cmath>
#include <utility>
#include <vector>

namespace kartenwirt {

namespace {

// The card and its print, in sheet pixels (the game shows them at 0.7).
constexpr float kW = static_cast<float>(kCardWidth);
constexpr float kH = static_cast<float>(kCardHeight);
constexpr float kCornerRadius = 9.f; // rounded corners, see-through outside
constexpr float kEdge = 1.3f;        // the thin grey edge that keeps a card apart on the felt
constexpr unsigned kTenGap = 1;      // gap between the digits of "10"
constexpr float kPipSize = 25.f;     // height of a suit on the number cards
constexpr float kAceSize = 66.f;     // the ace's one big suit
const Point kCentre{kW / 2.f, kH / 2.f};

// Pip grid of the number cards: three columns, rows from kPipTop to kPipBottom.
constexpr float kPipLeft = 43.f;
constexpr float kPipRight = kW - 43.f;
constexpr float kPipTop = 35.f;
constexpr float kPipBottom = kH - 35.f;

// The frame of the court cards' picture, clear of the corner indices.
const Bounds kPictureFrame{29.f, 13.f, kW - 29.f, kH - 13.f};

const Colour kPaper = rgb(251, 249, 242);
const Colour kEdgeColour = rgb(140, 134, 122);
const Colour kRed = rgb(204, 22, 34);
const Colour kBlack = rgb(24, 24, 30);
const Colour kGold = rgb(222, 170, 52);
const Colour kGoldDark = rgb(150, 100, 25);
const Colour kSkin = rgb(247, 214, 178);
const Colour kInkLine = rgb(40, 30, 30);

Bounds wholeCard() {
    return Bounds{0.f, 0.f, kW, kH};
}

Shape cardShape() {
    return rectangle(wholeCard(), kCornerRadius);
}

// The four suits as figures one unit tall, centred on the origin, point or stem down.
std::vector<Figure> heart() {
    return {
        circleFigure({-0.245f, -0.2f}, 0.262f), circleFigure({0.245f, -0.2f}, 0.262f),
        polygonFigure(
            {{-0.49f, -0.14f}, {-0.3f, 0.12f}, {0.f, 0.5f}, {0.3f, 0.12f}, {0.49f, -0.14f}, {0.f, -0.2f}})};
}

std::vector<Figure> diamond() {
    // Sides bowed in a little, as on printed cards.
    std::vector<Point> corners;
    const Point peaks[4] = {{0.f, -0.5f}, {0.38f, 0.f}, {0.f, 0.5f}, {-0.38f, 0.f}};
    for (int s = 0; s < 4; ++s) {
        const Point a = peaks[s];
        const Point b = peaks[(s + 1) % 4];
        for (int i = 0; i < 8; ++i) {
            const float t = i / 8.f;
            const float bulge = 0.045f * std::sin(3.14159265f * t);
            corners.push_back(Point{a.x + (b.x - a.x) * t - bulge * (a.x + b.x),
                                    a.y + (b.y - a.y) * t - bulge * (a.y + b.y)});
        }
    }
    return {polygonFigure(corners)};
}

Figure foot(float width) {
    // The flared stem of Pik and Kreuz.
    return polygonFigure(
        {{-0.035f, 0.05f}, {0.035f, 0.05f}, {0.06f, 0.3f}, {width, 0.5f}, {-width, 0.5f}, {-0.06f, 0.3f}});
}

std::vector<Figure> spade() {
    return {circleFigure({-0.24f, 0.08f}, 0.24f), circleFigure({0.24f, 0.08f}, 0.24f),
            polygonFigure(
                {{-0.47f, 0.02f}, {-0.3f, -0.2f}, {0.f, -0.5f}, {0.3f, -0.2f}, {0.47f, 0.02f}, {0.f, 0.1f}}),
            foot(0.2f)};
}

std::vector<Figure> club() {
    return {circleFigure({0.f, -0.25f}, 0.215f), circleFigure({-0.25f, 0.07f}, 0.215f),
            circleFigure({0.25f, 0.07f}, 0.215f), circleFigure({0.f, -0.02f}, 0.13f), foot(0.19f)};
}

} // namespace

std::vector<Figure> suitSignParts(int suit) {
    switch (suit) {
    case 0:
        return club();
    case 1:
        return spade();
    case 2:
        return heart();
    default:
        return diamond();
    }
}

const Font& indexFont() {
    static const Font font(kFontCondensedBold);
    return font;
}

Shape suitSign(int suit) {
    return united(suitSignParts(suit));
}

namespace {

Colour ink(int suit) {
    return suit >= 2 ? kRed : kBlack;
}

// One suit sign of height size centred at p; upside down in the lower half of a card.
Shape signAt(int suit, Point p, float size, bool upsideDown) {
    return moved(suitSign(suit), size, upsideDown ? 180.f : 0.f, p);
}

const char* rankText(int rank) {
    static const char* texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "D", "K"};
    return texts[rank - 1];
}

void paper(Canvas& picture, std::uint32_t seed) {
    const Noise fibres(seed);
    picture.fill(cardShape(), [&fibres](Point p) {
        const float n = fibres.layered(p.x * 0.35f, p.y * 0.35f, 3) - 0.5f;
        return lighter(kPaper, 1.f + 0.025f * n);
    });
}

void edge(Canvas& picture) {
    picture.fill(outline(rectangle(Bounds{0.7f, 0.7f, kW - 0.7f, kH - 0.7f}, kCornerRadius - 0.7f), kEdge),
                 kEdgeColour, 0.9f);
}

// Rank and small suit in the top-left corner, and the same turned round in the bottom-right.
void cornerIndex(Canvas& picture, int rank, int suit) {
    Canvas corner(30, 64);
    Canvas text = indexFont().render(rankText(rank), kIndexSize, ink(suit));
    if (rank == 10) {
        // "10" is wider than the corner column: its digits are set closer together
        // instead of making it smaller than the other ranks.
        const Canvas one = indexFont().render("1", kIndexSize, ink(suit));
        const Canvas zero = indexFont().render("0", kIndexSize, ink(suit));
        text = Canvas(one.width() + zero.width() + kTenGap, zero.height());
        text.overlay(one, 0, static_cast<int>(zero.height() - one.height()));
        text.overlay(zero, static_cast<int>(one.width() + kTenGap), 0);
    }
    const int x = static_cast<int>(std::lround(kIndexCentreX - text.width() / 2.f));
    corner.overlay(text, x, static_cast<int>(kIndexTop));
    const float signTop = kIndexTop + text.height() + kIndexGap;
    corner.fill(signAt(suit, {kIndexCentreX, signTop + kIndexSuitSize / 2.f}, kIndexSuitSize, false),
                ink(suit));
    picture.overlay(corner, 0, 0);
    picture.overlay(corner, static_cast<int>(kCardWidth) - 30, static_cast<int>(kCardHeight) - 64, true);
}

// Pip places of the number cards, as (column 0..2, row 0..1 from top to bottom).
std::vector<std::pair<int, float>> pipPlaces(int rank) {
    const float d = 1.f / 3.f;
    switch (rank) {
    case 2:
        return {{1, 0.f}, {1, 1.f}};
    case 3:
        return {{1, 0.f}, {1, 0.5f}, {1, 1.f}};
    case 4:
        return {{0, 0.f}, {2, 0.f}, {0, 1.f}, {2, 1.f}};
    case 5:
        return {{0, 0.f}, {2, 0.f}, {1, 0.5f}, {0, 1.f}, {2, 1.f}};
    case 6:
        return {{0, 0.f}, {2, 0.f}, {0, 0.5f}, {2, 0.5f}, {0, 1.f}, {2, 1.f}};
    case 7:
        return {{0, 0.f}, {2, 0.f}, {1, 0.25f}, {0, 0.5f}, {2, 0.5f}, {0, 1.f}, {2, 1.f}};
    case 8:
        return {{0, 0.f}, {2, 0.f}, {1, 0.25f}, {0, 0.5f}, {2, 0.5f}, {1, 0.75f}, {0, 1.f}, {2, 1.f}};
    case 9:
        return {{0, 0.f}, {2, 0.f}, {0, d}, {2, d}, {1, 0.5f}, {0, 2 * d}, {2, 2 * d}, {0, 1.f}, {2, 1.f}};
    default:
        return {{0, 0.f},   {2, 0.f},   {1, d / 2},       {0, d},   {2, d},
                {0, 2 * d}, {2, 2 * d}, {1, 1.f - d / 2}, {0, 1.f}, {2, 1.f}};
    }
}

void pips(Canvas& picture, int rank, int suit) {
    const float columns[3] = {kPipLeft, kCentre.x, kPipRight};
    for (const auto& [column, row] : pipPlaces(rank)) {
        const Point p{columns[column], kPipTop + (kPipBottom - kPipTop) * row};
        picture.fill(signAt(suit, p, kPipSize, row > 0.5f), ink(suit));
    }
}

void ace(Canvas& picture, int suit) {
    // One big suit inside a fine double ring with small dots, like the ace of a good deck.
    const Colour t = ink(suit);
    picture.fill(ring(kCentre, 43.f, 44.2f), t, 0.7f);
    picture.fill(ring(kCentre, 39.5f, 40.2f), t, 0.5f);
    for (int i = 0; i < 24; ++i) {
        const float w = i * 3.14159265f / 12.f;
        picture.fill(circle({kCentre.x + 47.5f * std::sin(w), kCentre.y - 47.5f * std::cos(w)}, 1.3f), t,
                     0.7f);
    }
    picture.fill(signAt(suit, kCentre, kAceSize, false), t);
    // A light glint on the big sign so it does not look flat.
    picture.fill(intersection(signAt(suit, kCentre, kAceSize, false),
                              ellipse({kCentre.x - 10.f, kCentre.y - 14.f}, 9.f, 6.f)),
                 rgb(255, 255, 255), 0.18f);
}

// A court card's figure: the upper half, painted again upside down for the lower half.
// Parts with an outline get a thin ink line round them, as printed court cards have.
struct Part {
    Shape shape;
    Colour colour;
    bool outlined = true;
};

// A crown of n points between x0 and x1, its band at `bottom`, its points up to `peak`.
Shape crown(float x0, float x1, float bottom, float band, float peak, int spikes) {
    std::vector<Point> corners{{x0, bottom}, {x1, bottom}};
    for (int i = 0; i <= spikes * 2; ++i) {
        const float x = x1 + (x0 - x1) * i / (spikes * 2.f);
        corners.push_back({x, i % 2 ? band : peak}); // from the right point to the left
    }
    return polygon(corners);
}

std::vector<Part> figure(int rank, int suit) {
    // Clothes by rank, not by suit, as on real court cards; the suit's own colour shows
    // in the trim, so red and black cards still look different.
    const Colour gown = rank == 13 ? rgb(176, 32, 44) : rank == 12 ? rgb(42, 74, 156) : rgb(36, 116, 74);
    const Colour lining = rank == 13 ? rgb(42, 74, 156) : rank == 12 ? rgb(176, 32, 44) : rgb(226, 176, 56);
    const Colour trim = suit >= 2 ? kRed : rgb(30, 30, 40);
    const Colour hair = rank == 13 ? rgb(130, 120, 110) : rank == 12 ? rgb(160, 96, 40) : rgb(110, 70, 35);
    const float mx = kCentre.x;
    const float headY = 50.f;
    std::vector<Part> t;
    // Hair behind the head: long for the queen, short at the sides for the men.
    if (rank == 12)
        t.push_back({unite(ellipse({mx, headY + 3.f}, 14.f, 16.f),
                           rectangle(Bounds{mx - 14.f, headY, mx + 14.f, 80.f}, 6.f)),
                     hair});
    else
        t.push_back({ellipse({mx, headY + 1.f}, 13.f, 13.5f), hair});
    // Robe with round shoulders, down past the middle line (the lower figure's robe
    // meets it there).
    const Shape robe = unite({rectangle(Bounds{mx - 29.f, 80.f, mx + 29.f, 112.f}, 4.f),
                              ellipse({mx - 18.f, 80.f}, 12.f, 9.f), ellipse({mx + 18.f, 80.f}, 12.f, 9.f),
                              rectangle(Bounds{mx - 18.f, 71.f, mx + 18.f, 90.f})});
    t.push_back({robe, gown});
    // The front panel with gold buttons.
    t.push_back(
        {polygon({{mx - 10.f, 112.f}, {mx - 6.f, 73.f}, {mx + 6.f, 73.f}, {mx + 10.f, 112.f}}), lining});
    for (float y : {82.f, 90.f, 98.f})
        t.push_back({circle({mx, y}, 1.6f), kGold, false});
    // Neck and face with a little colour in the cheeks.
    t.push_back({rectangle(Bounds{mx - 4.f, headY + 8.f, mx + 4.f, 73.f}), kSkin});
    t.push_back({ellipse({mx, headY}, 10.f, 12.f), kSkin});
    t.push_back({circle({mx - 6.f, headY + 4.f}, 2.2f), rgb(240, 160, 150), false});
    t.push_back({circle({mx + 6.f, headY + 4.f}, 2.2f), rgb(240, 160, 150), false});
    t.push_back({circle({mx - 3.8f, headY - 1.f}, 1.3f), kInkLine, false});
    t.push_back({circle({mx + 3.8f, headY - 1.f}, 1.3f), kInkLine, false});
    t.push_back({line({mx - 4.f, headY - 4.5f}, {mx - 2.f, headY - 5.f}, 0.9f), kInkLine, false});
    t.push_back({line({mx + 4.f, headY - 4.5f}, {mx + 2.f, headY - 5.f}, 0.9f), kInkLine, false});
    t.push_back({line({mx - 2.5f, headY + 6.5f}, {mx + 2.5f, headY + 6.5f}, 1.2f), rgb(180, 60, 60), false});
    // Sleeves and hands; what each one holds follows.
    const Point handL{mx - 13.f, 91.f};
    const Point handR{mx + 13.f, 91.f};
    t.push_back({line({mx - 21.f, 80.f}, handL, 10.f), lighter(gown, 0.8f)});
    t.push_back({line({mx + 21.f, 80.f}, handR, 10.f), lighter(gown, 0.8f)});
    if (rank == 13) {
        // The king: grey beard, ermine collar, a crown of five points, a sceptre.
        t.push_back({polygon({{mx - 9.5f, headY + 3.f},
                              {mx + 9.5f, headY + 3.f},
                              {mx + 8.f, headY + 13.f},
                              {mx, headY + 20.f},
                              {mx - 8.f, headY + 13.f}}),
                     hair});
        t.push_back(
            {line({mx - 2.5f, headY + 6.f}, {mx + 2.5f, headY + 6.f}, 1.2f), rgb(180, 60, 60), false});
        t.push_back({line({mx - 20.f, 74.f}, {mx - 9.f, 72.f}, 6.f), rgb(250, 250, 245)});
        t.push_back({line({mx + 20.f, 74.f}, {mx + 9.f, 72.f}, 6.f), rgb(250, 250, 245)});
        for (float x : {-18.f, -13.f, 13.f, 18.f})
            t.push_back({rectangle(Bounds{mx + x - 0.7f, 72.f, mx + x + 0.7f, 75.f}), kBlack, false});
        t.push_back({crown(mx - 12.f, mx + 12.f, headY - 9.f, headY - 17.f, headY - 26.f, 3), kGold});
        for (float x : {-12.f, 0.f, 12.f})
            t.push_back({circle({mx + x, headY - 26.f}, 1.8f), kGold});
        t.push_back({circle({mx, headY - 13.f}, 2.2f), trim, false});
        t.push_back({line({handR.x + 1.f, 111.f}, {handR.x + 8.f, 62.f}, 2.6f), kGoldDark});
        t.push_back({circle({handR.x + 8.5f, 59.f}, 4.f), kGold});
        t.push_back({circle({handR.x + 8.5f, 59.f}, 1.5f), trim, false});
    } else if (rank == 12) {
        // The queen: a small crown, a gold necklace and a flower in her hand.
        t.push_back({crown(mx - 9.f, mx + 9.f, headY - 9.f, headY - 14.f, headY - 20.f, 2), kGold});
        t.push_back({circle({mx, headY - 20.f}, 2.f), trim, false});
        for (int i = -3; i <= 3; ++i)
            t.push_back({circle({mx + i * 2.6f, 74.f + 0.25f * i * i}, 1.2f), kGold, false});
        t.push_back({line(handL, {handL.x - 4.f, 70.f}, 1.6f), rgb(40, 120, 50), false});
        for (int i = 0; i < 5; ++i) {
            const float w = i * 1.2566f;
            t.push_back(
                {circle({handL.x - 4.f + 3.6f * std::sin(w), 66.f - 3.6f * std::cos(w)}, 2.6f), trim});
        }
        t.push_back({circle({handL.x - 4.f, 66.f}, 1.8f), kGold, false});
    } else {
        // The jack: a cap with a white feather, and a halberd on the side away from the suit.
        t.push_back(
            {polygon({{mx + 3.f, headY - 14.f}, {mx + 11.f, headY - 28.f}, {mx + 12.f, headY - 13.f}}),
             rgb(245, 245, 240)});
        t.push_back({unite(ellipse({mx - 2.f, headY - 10.f}, 15.f, 5.5f),
                           ellipse({mx + 1.f, headY - 13.f}, 10.f, 6.f)),
                     trim});
        t.push_back({line({handL.x - 4.f, 111.f}, {handL.x - 4.f, 36.f}, 2.4f), rgb(120, 80, 40)});
        t.push_back({polygon({{handL.x - 4.f, 25.f},
                              {handL.x + 1.f, 37.f},
                              {handL.x - 4.f, 41.f},
                              {handL.x - 9.f, 37.f}}),
                     rgb(196, 200, 210)});
    }
    t.push_back({circle(handL, 3.8f), kSkin});
    t.push_back({circle(handR, 3.8f), kSkin});
    return t;
}

void courtCard(Canvas& picture, int rank, int suit) {
    const Shape frame = rectangle(kPictureFrame, 3.f);
    // A pale ground in a tint of the suit's colour with a fine lattice, like the printed
    // background of a court card.
    const Colour ground = suit >= 2 ? rgb(250, 234, 224) : rgb(232, 236, 246);
    picture.fill(frame, [&ground, suit](Point p) {
        const float u = std::fmod(p.x + p.y + 400.f, 6.f);
        const float v = std::fmod(p.x - p.y + 400.f, 6.f);
        const float line = std::clamp(1.f - std::min(std::min(u, 6.f - u), std::min(v, 6.f - v)), 0.f, 1.f);
        return mix(ground, suit >= 2 ? rgb(240, 200, 190) : rgb(200, 208, 228), 0.5f * line);
    });
    const Shape upperHalf = intersection(
        frame, rectangle(Bounds{kPictureFrame.left, kPictureFrame.top, kPictureFrame.right, kCentre.y}));
    for (const Part& t : figure(rank, suit)) {
        const Shape top = intersection(t.shape, upperHalf);
        for (const Shape& f : {top, upsideDown(top, kCentre)}) {
            picture.fill(f, t.colour);
            if (t.outlined)
                picture.fill(intersection(outline(f, 0.9f), frame), kInkLine, 0.75f);
        }
    }
    picture.fill(line({kPictureFrame.left, kCentre.y}, {kPictureFrame.right, kCentre.y}, 1.2f), ink(suit),
                 0.8f);
    // The suit beside each head, so the picture alone tells the suit.
    picture.fill(signAt(suit, {kPictureFrame.right - 10.f, kPictureFrame.top + 12.f}, 14.f, false),
                 ink(suit));
    picture.fill(signAt(suit, {kPictureFrame.left + 10.f, kPictureFrame.bottom - 12.f}, 14.f, true),
                 ink(suit));
    picture.fill(outline(frame, 1.4f), ink(suit));
}

} // namespace

Canvas card(int rank, int suit) {
    Canvas picture(kCardWidth, kCardHeight);
    paper(picture, 1000u + static_cast<std::uint32_t>(13 * suit + rank));
    if (rank == 1)
        ace(picture, suit);
    else if (rank <= 10)
        pips(picture, rank, suit);
    else
        courtCard(picture, rank, suit);
    cornerIndex(picture, rank, suit);
    edge(picture);
    picture.clip(cardShape());
    return picture;
}

Canvas cardBack() {
    Canvas picture(kCardWidth, kCardHeight);
    paper(picture, 77u);
    const Bounds inner{6.f, 6.f, kW - 6.f, kH - 6.f};
    const Shape field = rectangle(inner, 5.f);
    const Colour dark = rgb(110, 18, 32);
    const Colour bright = rgb(165, 38, 52);
    // A lattice of diamonds: two sets of diagonal lines, each a fine gold-ish stripe on
    // the dark red, with a dot in every diamond.
    picture.fill(field, [&](Point p) {
        const float u = (p.x - kCentre.x) + (p.y - kCentre.y) * 0.6f;
        const float v = (p.x - kCentre.x) - (p.y - kCentre.y) * 0.6f;
        constexpr float kMesh = 12.f;
        auto nearLine = [](float w, float m) {
            const float f = w / m - std::floor(w / m);
            return std::min(f, 1.f - f) * m;
        };
        const float line = std::min(nearLine(u, kMesh), nearLine(v, kMesh));
        const float onLine = std::clamp(1.4f - line, 0.f, 1.f);
        const float mu = nearLine(u + kMesh / 2.f, kMesh);
        const float mv = nearLine(v + kMesh / 2.f, kMesh);
        const float point = std::clamp(2.2f - std::sqrt(mu * mu + mv * mv), 0.f, 1.f);
        Colour c = mix(dark, bright, 0.35f + 0.3f * (1.f - std::abs(p.y - kCentre.y) / (kH / 2.f)));
        c = mix(c, rgb(232, 190, 120), onLine * 0.55f);
        return mix(c, rgb(240, 205, 140), point * 0.6f);
    });
    // Frames: a gold line inside the white margin and another a little further in.
    picture.fill(outline(field, 1.2f), rgb(200, 150, 70));
    picture.fill(outline(rectangle(Bounds{11.f, 11.f, kW - 11.f, kH - 11.f}, 3.f), 1.f), rgb(235, 200, 130),
                 0.9f);
    // The medallion in the middle: a dark oval with a gold rim and the house's monogram.
    const Shape oval = ellipse(kCentre, 30.f, 40.f);
    picture.fill(grown(oval, 4.f), dark);
    picture.fill(oval, rgb(90, 14, 26));
    picture.fill(outline(oval, 1.6f), rgb(225, 180, 100));
    picture.fill(outline(grown(oval, 4.f), 1.f), rgb(225, 180, 100), 0.7f);
    for (int suit = 0; suit < 4; ++suit) {
        const float w = suit * 3.14159265f / 2.f;
        const Point p{kCentre.x + 19.f * std::sin(w), kCentre.y - 26.f * std::cos(w)};
        picture.fill(signAt(suit, p, 13.f, false), rgb(235, 200, 130));
    }
    const Canvas monogram = indexFont().render("K", 30, rgb(240, 210, 150));
    picture.overlay(monogram, static_cast<int>(std::lround(kCentre.x - monogram.width() / 2.f)),
                    static_cast<int>(std::lround(kCentre.y - monogram.height() / 2.f)));
    edge(picture);
    picture.clip(cardShape());
    return picture;
}

Canvas cardSheet() {
    Canvas picture(kCardWidth * kColumns, kCardHeight * kRows);
    for (unsigned suit = 0; suit < kRows; ++suit)
        for (unsigned rank = 1; rank <= kColumns; ++rank)
            picture.overlay(card(static_cast<int>(rank), static_cast<int>(suit)),
                            static_cast<int>((rank - 1) * kCardWidth), static_cast<int>(suit * kCardHeight));
    return picture;
}

bool writePictures(const std::string& dataFolder) {
    const std::string folder = dataFolder + "/Kartenwirt/Grafik";
    return makeFolder(folder) && table().save(folder + "/Hintergrund.png") &&
           cardBack().save(folder + "/KarteHinten.png") && cardSheet().save(folder + "/Kartensatz.png");
}

} // namespace kartenwirt
