#pragma once

#include "Canvas.hpp"
#include "Figure.hpp"
#include "Shape.hpp"

#include <string>

// The hexagonal battle's pictures: the winter night behind everything, the board with its
// 16 x 15 cells and its walls, and the five stones, each colour with a symbol of its own.
namespace wabenfall {

constexpr unsigned kStoneWidth = 28; // a pointy-top hexagon on the board's 28 x 24 pitch
constexpr unsigned kStoneHeight = 32;
constexpr int kColumns = 16;
constexpr int kRows = 15;
constexpr int kFrame = 2;                                    // the board picture's frame around the cells
constexpr unsigned kBoardWidth = 16 * 28 + 2 * kFrame;       // 452
constexpr unsigned kBoardHeight = 14 * 24 + 32 + 2 * kFrame; // 372
constexpr unsigned kNightWidth = 800;
constexpr unsigned kNightHeight = 600;
constexpr int kColours = 5;

// The hexagon of one cell, its top-left corner at (x, y), shrunk by margin on every side.
Shape hexagon(float x, float y, float margin = 0.f);
// Whether the board has a wall in this cell (column 15 of the even rows and the two wedges).
bool isWall(int column, int row);

// A stone at factor times its size, for the desktop icon.
// A stone's colour and its symbol's colour.
Colour stoneColour(int colour);
Colour signColour(int colour);
// The symbol of a stone's colour as figures, centred at m (the stone's middle is (14, 16)).
std::vector<Figure> signParts(int colour, Point m);

Canvas stone(int colour, unsigned factor = 1);
// The board, at factor times its size for the desktop icon.
Canvas board(unsigned factor = 1);
Canvas night();

bool writePictures(const std::string& dataFolder);

} // namespace wabenfall
