#include "Feld.hpp"
#include "FrameDifference.hpp"
#include "LevelFolder.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace mauerball {

namespace {

// The field's cells in reading order, "F", "P", "N" or "." each.
std::string shown(const Feld& field) {
    std::string grid;
    for (int r = 0; r < Feld::Rows; ++r)
        for (int c = 0; c < Feld::Columns; ++c) {
            const Stein* brick = field.cell(c, r);
            grid += !brick ? '.' : brick->kind() == KindF ? 'F' : brick->kind() == KindP ? 'P' : 'N';
        }
    return grid;
}

std::string loaded(Feld& field, const std::string& text) {
    std::istringstream in(text);
    field.load(in);
    return shown(field);
}

// A level with every kind in it, and rows that differ.
std::string sample() {
    std::string grid;
    for (int i = 0; i < 225; ++i)
        grid += "FPN.."[(i * 7 + i / 15) % 5];
    return grid;
}

std::string asLines(const std::string& grid, const std::string& lineEnd, const std::string& after = "") {
    std::string text;
    for (int r = 0; r < 15; ++r)
        text += grid.substr(static_cast<std::size_t>(r * 15), 15) + after + lineEnd;
    return text;
}

TEST(Feld, ReadsTheSameCellsWhateverTheLayout) {
    const std::string grid = sample();
    struct Layout {
        std::string text;
        const char* why;
    } layouts[] = {
        {asLines(grid, "\n"), "15 lines with LF"},
        {asLines(grid, "\r\n"), "15 lines with CRLF"},
        {asLines(grid, "\n", "   \t"), "trailing blanks"},
        {"\n\n" + asLines(grid, "\n\n") + "\n\n", "blank lines everywhere"},
        {grid, "225 cells on one line"},
    };
    Feld field;
    for (const Layout& l : layouts)
        EXPECT_EQ(loaded(field, l.text), grid) << l.why;
}

TEST(Feld, CellCharactersAndBlanks) {
    Feld field;
    // A blank never marks a cell: "P P P" is three cells, and what follows moves up.
    EXPECT_EQ(loaded(field, "P P PN" + std::string(220, '.')), "PPPN" + std::string(221, '.'));
    // Only upper-case F, P and N are bricks.
    const std::string others = "fpn0129.x#-" + std::string(214, '.');
    EXPECT_EQ(loaded(field, others), std::string(225, '.'));
}

TEST(Feld, AShortFileLeavesTheRestEmptyNotStale) {
    Feld field;
    loaded(field, std::string(225, 'F'));
    EXPECT_EQ(loaded(field, "PNP\n"), "PNP" + std::string(222, '.'));
    loaded(field, std::string(225, 'P'));
    EXPECT_EQ(loaded(field, ""), std::string(225, '.'));
}

TEST(Feld, ReadsNoFurtherThanTheLastCell) {
    Feld field;
    std::istringstream longer(std::string(225, 'N') + "FPX" + std::string(1000000, 'P'));
    field.load(longer);
    EXPECT_EQ(shown(field), std::string(225, 'N'));
    EXPECT_EQ(longer.tellg(), 225) << "read past the 225th cell";

    // Nor is a file of endless blanks read through: the game gives up on it after a megabyte.
    std::istringstream blank(std::string(8 << 20, ' ') + std::string(225, 'P'));
    field.load(blank);
    EXPECT_EQ(shown(field), std::string(225, '.'));
    EXPECT_LE(blank.tellg(), 1 << 20);

    // Binary bytes are empty cells, and a zero byte does not end the field; whitespace
    // bytes among them are skipped like blanks.
    std::string binary;
    std::string expected;
    for (int i = 0; i < 225; ++i) {
        binary += i % 3 == 1 ? 'P' : static_cast<char>(i % 2 ? 0 : 0x80 + i % 100);
        binary += i % 10 == 0 ? "\r\v\f" : "";
        expected += i % 3 == 1 ? 'P' : '.';
    }
    EXPECT_EQ(loaded(field, binary), expected);
}

TEST(Feld, BricksStandOnTheGrid) {
    Feld field;
    loaded(field, std::string(225, 'P'));
    const struct {
        int c, r;
        float x, y;
    } corners[] = {{0, 0, 167.f, 129.f},
                   {14, 0, 811.f, 129.f},
                   {0, 14, 167.f, 605.f},
                   {14, 14, 811.f, 605.f},
                   {3, 7, 305.f, 367.f}};
    for (const auto& k : corners) {
        const sf::FloatRect b = field.cell(k.c, k.r)->getBounds();
        EXPECT_EQ(b, sf::FloatRect(k.x, k.y, BrickWidth, BrickHeight)) << k.c << ", " << k.r;
    }
}

TEST(Feld, AStruckBrickScoresAndOnlyAVanishingOneRepaints) {
    struct Strike {
        char kind;
        int change;
        bool vanishes;
    } cases[] = {{'P', +1, true}, {'N', -1, true}, {'F', 0, false}};
    for (const Strike& s : cases) {
        Feld field;
        loaded(field, std::string(1, s.kind) + std::string(224, 'F'));
        const unsigned before = field.repaints();
        EXPECT_EQ(field.hit(0, 0), s.change) << s.kind;
        EXPECT_EQ(field.cell(0, 0) == nullptr, s.vanishes) << s.kind;
        EXPECT_EQ(field.repaints(), before + (s.vanishes ? 1u : 0u)) << s.kind;
        EXPECT_EQ(field.vanishSound().getStatus() == sf::Sound::Playing, s.vanishes) << s.kind;
        EXPECT_NE(field.cell(1, 0), nullptr) << "a neighbour went too";
    }
}

TEST(Feld, TheCanvasShowsTheBricksOnTheBackdrop) {
    // What the canvas shows, against the pictures themselves: a P brick at cell (2, 1), the
    // backdrop where the cells are empty, and nothing of what was below.
    Feld field;
    loaded(field, levelText({{2, 1, 'P'}}));
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(1024, 768));
    target.clear(sf::Color::Red);
    target.draw(field);
    target.display();
    const sf::Image shot = target.getTexture().copyToImage();
    sf::Image brick;
    ASSERT_TRUE(brick.loadFromFile("../../Daten/Mauerball/Grafik/Stein_P.png"));
    const sf::Color middle = brick.getPixel(5, 15); // opaque gold, away from the star
    const sf::Color seen = shot.getPixel(167 + 2 * 46 + 5, 129 + 34 + 15);
    EXPECT_NEAR(seen.r, middle.r, 3);
    EXPECT_NEAR(seen.g, middle.g, 3);
    EXPECT_NEAR(seen.b, middle.b, 3);
    sf::Image backdrop;
    ASSERT_TRUE(backdrop.loadFromFile("../../Daten/Mauerball/Grafik/Hintergrund.png"));
    for (sf::Vector2u at : {sf::Vector2u(167 + 5, 129 + 15), sf::Vector2u(20, 20), sf::Vector2u(1000, 700)}) {
        const sf::Color expected = backdrop.getPixel(at.x, at.y);
        const sf::Color got = shot.getPixel(at.x, at.y);
        EXPECT_NEAR(got.r, expected.r, 3) << at.x << ", " << at.y;
        EXPECT_NEAR(got.g, expected.g, 3) << at.x << ", " << at.y;
        EXPECT_NEAR(got.b, expected.b, 3) << at.x << ", " << at.y;
    }
}

} // namespace

namespace {

// What the field lays into a window: 1024 x 768, antialiasing 4.
sf::Image fieldPicture(const Feld& field) {
    return photographFrame(1024, 768, [&](sf::RenderTarget& t) { t.draw(field); });
}

// A struck brick leaves the canvas as a whole repaint of the bricks left would: the backdrop
// where it stood, its neighbours (here on every side) untouched.
TEST(Feld, AVanishedBrickLeavesTheCanvasAsAWholeRepaint) {
    const struct {
        PlacedBrick struck;
        const char* where;
    } cases[] = {{{7, 7, 'P'}, "amid bricks of every kind"},
                 {{0, 0, 'N'}, "in the corner"},
                 {{14, 14, 'P'}, "in the far corner"}};
    for (const auto& c : cases) {
        std::string grid = sample();
        grid[static_cast<std::size_t>(c.struck.row * 15 + c.struck.column)] = c.struck.kind;
        Feld field;
        loaded(field, grid);
        field.hit(static_cast<std::uint8_t>(c.struck.column), static_cast<std::uint8_t>(c.struck.row));

        grid[static_cast<std::size_t>(c.struck.row * 15 + c.struck.column)] = '.';
        Feld repainted;
        loaded(repainted, grid);
        const FrameDifference found = frameDifference(fieldPicture(field), fieldPicture(repainted), 0);
        EXPECT_EQ(found.differing, 0) << c.where << ", first at " << found.where;
    }
}

} // namespace

} // namespace mauerball
