// The committed levels and pictures: what the game and its rules rely on.
#include "LevelFolder.hpp"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace mauerball {

namespace {

const std::string Folder = std::string(TEST_SOURCE_DIR) + "/Daten/Mauerball/";

std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> read;
    std::string line;
    while (std::getline(in, line))
        read.push_back(line);
    return read;
}

// The cells a ball can reach from outside the grid without passing an F brick, going from
// cell to neighbouring cell across their shared sides.
std::vector<std::vector<bool>> reachable(const std::vector<std::string>& grid) {
    const int n = 17; // the grid with a ring of open cells around it
    std::vector<std::vector<bool>> seen(n, std::vector<bool>(n, false));
    std::vector<std::pair<int, int>> open{{0, 0}};
    seen[0][0] = true;
    auto blocked = [&](int x, int y) {
        return x >= 1 && x <= 15 && y >= 1 && y <= 15 && grid[y - 1][x - 1] == 'F';
    };
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= n || ny >= n || seen[ny][nx] || blocked(nx, ny))
                continue;
            seen[ny][nx] = true;
            open.push_back({nx, ny});
        }
    }
    return seen;
}

TEST(Level, AtLeastFifteenOfFifteenLinesOfFifteenCells) {
    int count = 0;
    while (std::ifstream(Folder + "Level/" + std::to_string(count) + ".mb"))
        ++count;
    EXPECT_GE(count, 15);
    for (int i = 0; i < count; ++i) {
        const std::vector<std::string> grid = lines(Folder + "Level/" + std::to_string(i) + ".mb");
        ASSERT_EQ(grid.size(), 15u) << "level " << i;
        int p = 0;
        for (const std::string& line : grid) {
            ASSERT_EQ(line.size(), 15u) << "level " << i << ": \"" << line << "\"";
            EXPECT_EQ(line.find_first_not_of("FPN."), std::string::npos) << "level " << i << ": " << line;
            for (char ch : line)
                p += ch == 'P';
        }
        EXPECT_GT(p, 0) << "level " << i << " would end at once";
    }
}

TEST(Level, EveryPBrickCanBeReachedFromOutside) {
    // Checked first on a level made to fail: a P brick walled in by F bricks.
    std::vector<std::string> walled(15, std::string(15, '.'));
    walled[6].replace(6, 3, "FFF");
    walled[7].replace(6, 3, "FPF");
    walled[8].replace(6, 3, "FFF");
    ASSERT_FALSE(reachable(walled)[8][8]);
    walled[8][7] = 'N'; // a gate of an N brick opens it
    ASSERT_TRUE(reachable(walled)[8][8]);

    for (int i = 0; std::ifstream(Folder + "Level/" + std::to_string(i) + ".mb"); ++i) {
        const std::vector<std::string> grid = lines(Folder + "Level/" + std::to_string(i) + ".mb");
        ASSERT_EQ(grid.size(), 15u);
        const auto seen = reachable(grid);
        for (int r = 0; r < 15; ++r)
            for (int c = 0; c < 15; ++c) {
                if (grid[r][c] == 'P') {
                    EXPECT_TRUE(seen[r + 1][c + 1]) << "level " << i << ": the P brick at column " << c
                                                    << ", row " << r << " is walled in";
                }
            }
    }
}

TEST(Level, PicturesHaveTheSizesTheRulesMeasure) {
    const struct {
        const char* file;
        float width, height;
    } pictures[] = {
        {"Grafik/Hintergrund.png", 1024.f, 768.f},
        {"Grafik/Stein_F.png", BrickWidth, BrickHeight},
        {"Grafik/Stein_P.png", BrickWidth, BrickHeight},
        {"Grafik/Stein_N.png", BrickWidth, BrickHeight},
        {"Grafik/Ball.png", BallSize, BallSize},
        {"Grafik/Schlaeger.png", PaddleThickness, PaddleLength},
    };
    for (const auto& p : pictures) {
        sf::Image image;
        ASSERT_TRUE(image.loadFromFile(Folder + p.file)) << p.file;
        EXPECT_EQ(sf::Vector2f(image.getSize()), sf::Vector2f(p.width, p.height)) << p.file;
    }
    // A gap stays between the bricks of the 46 x 34 grid.
    EXPECT_LT(BrickWidth, 46.f);
    EXPECT_LT(BrickHeight, 34.f);
    // The ball is round on a transparent ground.
    sf::Image ball;
    ASSERT_TRUE(ball.loadFromFile(Folder + "Grafik/Ball.png"));
    EXPECT_EQ(ball.getPixel(0, 0).a, 0);
    EXPECT_EQ(ball.getPixel(17, 17).a, 0);
    EXPECT_EQ(ball.getPixel(9, 9).a, 255);
}

} // namespace

} // namespace mauerball
