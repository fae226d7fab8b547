#pragma once

// Where the window tests of the battle find the stones: the board as the window shows it.

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>

#include <algorithm>
#include <vector>

namespace wabenfall {

// The board picture is the 16 x 15 cells at a pitch of 28 x 24 with a 2-pixel frame, 452 x 372;
// centred in the window and 50 pixels lower, its cells begin at (174, 164).
constexpr int BoardX = 174;
constexpr int BoardY = 164;
constexpr int Columns = 16;
constexpr int Rows = 15;

// The centre of the stone in a cell (stones are 28 x 32, even rows half a cell to the right).
inline sf::Vector2i cellCentre(int column, int row) {
    return {BoardX + 28 * column + (row % 2 == 0 ? 14 : 0) + 14, BoardY + 24 * row + 16};
}

// Whether a stone stands at this point of the scene: an empty cell is a dark well, every
// stone is bright somewhere near its middle. On a scaled screen the scene's point lies at
// origin + point * scale.
inline bool stoneAt(const sf::Image& shot, sf::Vector2i point, sf::Vector2i origin = {0, 0},
                    float scale = 1.f) {
    int brightest = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const int x = origin.x + static_cast<int>((point.x + dx) * scale);
            const int y = origin.y + static_cast<int>((point.y + dy) * scale);
            const sf::Color p = shot.getPixel(x, y);
            brightest = std::max({brightest, int(p.r), int(p.g), int(p.b)});
        }
    return brightest > 110;
}

inline bool occupied(const sf::Image& shot, int column, int row, sf::Vector2i origin = {0, 0},
                     float scale = 1.f) {
    return stoneAt(shot, cellCentre(column, row), origin, scale);
}

// Both next pieces above the board, each a straight row: the previews' origins stand at
// (290, 30) and (482, 30), the stones (28 x 32, placed by their corner) at -42, -14, 14 and 42.
inline bool previewsShown(const sf::Image& shot) {
    for (const int origin : {290, 482})
        for (const int offset : {-42, -14, 14, 42})
            if (!stoneAt(shot, {origin + offset + 14, 30 + 16}))
                return false;
    return true;
}

// The board's open cells that hold a stone (walls excluded by the caller's rows and columns).
inline std::vector<sf::Vector2i> stones(const sf::Image& shot, int fromRow = 0, int toRow = Rows - 1) {
    std::vector<sf::Vector2i> found;
    for (int row = fromRow; row <= toRow; ++row)
        for (int column = 0; column < Columns; ++column) {
            const bool wall =
                (column == 15 && row % 2 == 0) || ((row <= 2 || row >= 12) && column >= 6 && column <= 8);
            if (!wall && occupied(shot, column, row))
                found.push_back({column, row});
        }
    return found;
}

} // namespace wabenfall
