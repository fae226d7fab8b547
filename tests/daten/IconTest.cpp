// The desktop icons: the scalable one of each game must be real vector shapes that look like its
// drawn icon, the five must tell apart by their outline alone, and the resampling they are laid
// out with must place, turn and shrink pictures as it says.

#include "Canvas.hpp"
#include "Figure.hpp"
#include "Font.hpp"
#include "Sources.hpp"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kGames[] = {"Kartenwirt", "Mauerball", "Wabenfall", "Prallduell", "Zeigerkunst"};
const fs::path kIcons = fs::path(TEST_SOURCE_DIR) / "Daten" / "Symbole";

std::string content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool hasRasterizer() {
    return std::system("command -v rsvg-convert >/dev/null 2>&1") == 0;
}

// The SVG rendered at size pixels by librsvg; false when it does not parse.
bool rendered(const fs::path& svg, unsigned size, sf::Image& picture, std::string& message) {
    const fs::path png = fs::temp_directory_path() / ("symbol-" + std::to_string(::getpid()) + ".png");
    const fs::path log = fs::temp_directory_path() / ("symbol-" + std::to_string(::getpid()) + ".log");
    const std::string command = "rsvg-convert -w " + std::to_string(size) + " -h " + std::to_string(size) +
                                " -o '" + png.string() + "' '" + svg.string() + "' 2>'" + log.string() + "'";
    const bool ok = std::system(command.c_str()) == 0 && picture.loadFromFile(png.string());
    message = content(log);
    fs::remove(png);
    fs::remove(log);
    return ok;
}

struct Comparison {
    float colour = 0.f; // mean colour distance (0..255 per channel, Euclidean) over opaque blocks
    float cover = 0.f;  // mean difference of the blocks' cover (0..1) over all blocks
};

// Coarse: the pictures are compared as blocks of 16 x 16 pixels, each block's colour the
// cover-weighted mean of its pixels. Fine lines and anti-aliasing do not count; a piece in the
// wrong place, the wrong colour or missing does.
Comparison compare(const sf::Image& a, const sf::Image& b) {
    const unsigned n = a.getSize().x;
    const unsigned block = 16;
    Comparison v;
    int colourBlocks = 0;
    int blocks = 0;
    for (unsigned by = 0; by < n; by += block)
        for (unsigned bx = 0; bx < n; bx += block) {
            double sum[2][4] = {};
            for (unsigned y = by; y < by + block; ++y)
                for (unsigned x = bx; x < bx + block; ++x)
                    for (int i = 0; i < 2; ++i) {
                        const sf::Color c = (i == 0 ? a : b).getPixel(x, y);
                        const double w = c.a / 255.0;
                        sum[i][0] += c.r * w;
                        sum[i][1] += c.g * w;
                        sum[i][2] += c.b * w;
                        sum[i][3] += w;
                    }
            const double area = block * block;
            v.cover += static_cast<float>(std::abs(sum[0][3] - sum[1][3]) / area);
            ++blocks;
            // Colour only where both are mostly opaque.
            if (sum[0][3] > 0.8 * area && sum[1][3] > 0.8 * area) {
                double d = 0.0;
                for (int k = 0; k < 3; ++k) {
                    const double t = sum[0][k] / sum[0][3] - sum[1][k] / sum[1][3];
                    d += t * t;
                }
                v.colour += static_cast<float>(std::sqrt(d));
                ++colourBlocks;
            }
        }
    v.colour /= static_cast<float>(std::max(colourBlocks, 1));
    v.cover /= static_cast<float>(blocks);
    return v;
}

TEST(Symbol, TheScalableIconIsVectorShapesThatLookLikeTheDrawnOne) {
    if (!hasRasterizer())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    for (const char* game : kGames) {
        SCOPED_TRACE(game);
        const fs::path svg = kIcons / (std::string(game) + ".svg");
        const std::string text = content(svg);
        ASSERT_FALSE(text.empty()) << svg;
        // Drawn, not a picture wrapped in SVG, and small.
        EXPECT_EQ(text.find("<image"), std::string::npos);
        EXPECT_EQ(text.find("data:"), std::string::npos);
        EXPECT_LT(text.size(), 64u * 1024u);

        sf::Image fromSvg;
        std::string message;
        ASSERT_TRUE(rendered(svg, 256, fromSvg, message)) << message;
        EXPECT_TRUE(message.empty()) << message;
        sf::Image painted;
        ASSERT_TRUE(painted.loadFromFile((kIcons / (std::string(game) + "-256.png")).string()));
        ASSERT_EQ(fromSvg.getSize(), painted.getSize());
        const Comparison v = compare(fromSvg, painted);
        // Tolerances: a colour distance of 12 is about 5 % of the channel range; the outline
        // may differ by 2 % of the area (the soft edges of shadows, a blur filter against a
        // ramp).
        EXPECT_LT(v.colour, 12.f) << "mean colour distance per block";
        EXPECT_LT(v.cover, 0.02f) << "mean cover difference per block";
        std::printf("%s: colour distance %.2f, cover difference %.4f\n", game, v.colour, v.cover);
    }
}

// Whether a pixel of the 48-pixel icon is mostly covered: the outline a desktop shows.
std::vector<bool> outline(const char* game) {
    sf::Image picture;
    EXPECT_TRUE(picture.loadFromFile((kIcons / (std::string(game) + "-48.png")).string()));
    std::vector<bool> mask;
    for (unsigned y = 0; y < picture.getSize().y; ++y)
        for (unsigned x = 0; x < picture.getSize().x; ++x)
            mask.push_back(picture.getPixel(x, y).a > 128);
    return mask;
}

TEST(Symbol, TheFiveSmallIconsDifferInOutlineNotOnlyInColour) {
    std::vector<std::vector<bool>> masks;
    for (const char* game : kGames)
        masks.push_back(outline(game));
    for (std::size_t i = 0; i < masks.size(); ++i)
        for (std::size_t j = i + 1; j < masks.size(); ++j) {
            ASSERT_EQ(masks[i].size(), 48u * 48u);
            ASSERT_EQ(masks[j].size(), 48u * 48u);
            int different = 0;
            for (std::size_t p = 0; p < masks[i].size(); ++p)
                different += masks[i][p] != masks[j][p];
            // At least a tenth of the icon's square is covered in one and clear in the other.
            EXPECT_GT(different, 48 * 48 / 10)
                << kGames[i] << " and " << kGames[j] << " have nearly one outline";
        }
}

// ---- The resampling the icons are laid out with.

Canvas twoTone(unsigned width, unsigned height, const Colour& left, const Colour& right) {
    Canvas picture(width, height);
    picture.fill(rectangle(Bounds{0.f, 0.f, width / 2.f, static_cast<float>(height)}), left);
    picture.fill(rectangle(Bounds{width / 2.f, 0.f, static_cast<float>(width), static_cast<float>(height)}),
                 right);
    return picture;
}

TEST(Abbilden, PlacesScalesAndTurnsClockwise) {
    const Colour red{1.f, 0.f, 0.f, 1.f};
    const Colour blue{0.f, 0.f, 1.f, 1.f};
    // 20 x 10, red left and blue right, laid twice as large around (50, 50).
    struct Case {
        float degrees;
        Point redAt, blueAt, emptyAt;
    };
    const Case cases[] = {
        {0.f, {35.f, 50.f}, {65.f, 50.f}, {50.f, 35.f}},  // 40 x 20: x 30..70, y 40..60
        {90.f, {50.f, 35.f}, {50.f, 65.f}, {35.f, 50.f}}, // clockwise: the left half goes up
        {180.f, {65.f, 50.f}, {35.f, 50.f}, {50.f, 35.f}},
    };
    for (const Case& f : cases) {
        SCOPED_TRACE(f.degrees);
        Canvas target(100, 100);
        target.overlayTransformed(twoTone(20, 10, red, blue), Point{50.f, 50.f}, 2.f, f.degrees);
        const Colour r = target.pixel(static_cast<unsigned>(f.redAt.x), static_cast<unsigned>(f.redAt.y));
        const Colour b = target.pixel(static_cast<unsigned>(f.blueAt.x), static_cast<unsigned>(f.blueAt.y));
        EXPECT_GT(r.r, 0.95f);
        EXPECT_GT(r.a, 0.95f);
        EXPECT_GT(b.b, 0.95f);
        EXPECT_GT(b.a, 0.95f);
        EXPECT_EQ(target.pixel(static_cast<unsigned>(f.emptyAt.x), static_cast<unsigned>(f.emptyAt.y)).a,
                  0.f);
    }
}

TEST(Abbilden, ShrinksFineDetailToItsMeanInsteadOfAliasing) {
    // A checkerboard of single black and white pixels, laid at an eighth and at a thirtieth of
    // its size, must come out an even grey, not black, white or a moire. Its centre is chosen so
    // that at an eighth the samples fall on source pixel centres, all of one colour, unless the
    // detail is averaged first.
    Canvas board(240, 240);
    for (unsigned y = 0; y < 240; ++y)
        for (unsigned x = 0; x < 240; ++x)
            board.dab(x, y, (x + y) % 2 ? Colour{1.f, 1.f, 1.f, 1.f} : Colour{0.f, 0.f, 0.f, 1.f}, 1.f);
    for (const float scale : {1.f / 8.f, 1.f / 30.f}) {
        SCOPED_TRACE(scale);
        Canvas target(64, 64);
        target.overlayTransformed(board, Point{32.0625f, 32.0625f}, scale);
        const int half = static_cast<int>(240 * scale / 2.f) - 1;
        for (int y = 32 - half; y < 32 + half; ++y)
            for (int x = 32 - half; x < 32 + half; ++x) {
                const Colour p = target.pixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
                ASSERT_NEAR(p.r, 0.5f, 0.06f) << x << "," << y;
                ASSERT_GT(p.a, 0.99f) << x << "," << y;
            }
    }
}

TEST(Schriftumriss, CoversWhatTheLettersPictureShowsCountersIncluded) {
    // The scalable card index draws the rank from these outlines where the card has the
    // letters' picture: same box, same strokes, the holes of A, 0 and o left open, pairs kerned.
    const Font font(kFontCondensedBold);
    ASSERT_TRUE(font.loaded());
    for (const char* text : {"A", "10", "Ko"}) {
        SCOPED_TRACE(text);
        const Canvas letters = font.render(text, 80, Colour{0.f, 0.f, 0.f, 1.f});
        const Font::Outlines outlines = font.outlines(text, 80);
        ASSERT_EQ(outlines.width, letters.width());
        ASSERT_EQ(outlines.height, letters.height());
        Canvas filled(outlines.width, outlines.height);
        filled.fill(outlineFigure(outlines.lines).shape(), Colour{0.f, 0.f, 0.f, 1.f});
        float area = 0.f;
        float deviation = 0.f;
        for (unsigned y = 0; y < outlines.height; ++y)
            for (unsigned x = 0; x < outlines.width; ++x) {
                area += letters.pixel(x, y).a;
                deviation += std::abs(letters.pixel(x, y).a - filled.pixel(x, y).a);
            }
        // Only the edges' anti-aliasing may differ: 3 % of the ink at most (the filled counter of
        // an A alone is about 10 %).
        EXPECT_LT(deviation, 0.03f * area);
    }
}

TEST(Vergroessert, PaintsInTheSmallPicturesUnits) {
    // A circle of radius 5 around (10, 10) in a 20 x 20 picture drawn three times as large
    // covers a circle of radius 15 around (30, 30) in its 60 x 60 pixels.
    Canvas picture = Canvas::enlarged(20, 20, 3);
    ASSERT_EQ(picture.width(), 60u);
    ASSERT_EQ(picture.height(), 60u);
    picture.fill(circle(Point{10.f, 10.f}, 5.f), Colour{0.f, 1.f, 0.f, 1.f});
    float area = 0.f;
    for (unsigned y = 0; y < 60; ++y)
        for (unsigned x = 0; x < 60; ++x)
            area += picture.pixel(x, y).a;
    EXPECT_NEAR(area, 3.14159f * 15.f * 15.f, 10.f);
    EXPECT_GT(picture.pixel(30, 30).a, 0.99f);
    EXPECT_GT(picture.pixel(30, 16).a, 0.99f);
    EXPECT_EQ(picture.pixel(30, 13).a, 0.f);
}

} // namespace
