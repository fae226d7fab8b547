#pragma once

#include "Canvas.hpp"

#include <string>

// The games' icons for the desktop menu, square, on a transparent ground, each composed of its
// game's own pictures (cards, bricks, stones, paddles, balls; the trainer's boxes), laid out at
// each size, and a scalable twin in SVG in which the same pieces are drawn as vector shapes.
namespace icons {

// The games in the order of the collection, and the sizes a desktop asks for.
inline const char* const kGames[] = {"Kartenwirt", "Mauerball", "Wabenfall", "Prallduell", "Zeigerkunst"};
constexpr unsigned kSizes[] = {48, 64, 128, 256};

// The icon of one game (a name from kGames) at size × size pixels; an empty picture
// for a name it does not know.
Canvas symbol(const std::string& game, unsigned size);

// The scalable icon of one game: an SVG document of 256 x 256 units.
std::string vectorIcon(const std::string& game);

// Writes <Daten folder>/Symbole/<Spiel>-<size>.png for every game and size, and
// <Spiel>.svg for every game.
bool writeIcons(const std::string& dataFolder);

} // namespace icons
