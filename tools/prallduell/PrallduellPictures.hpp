#pragma once

#include "Canvas.hpp"

#include <string>

// The duel's pictures: the court, the paddle (drawn as the right one; the game mirrors it for
// the left), the ball and the four power-up tiles.
namespace prallduell {

constexpr unsigned kCourtWidth = 800;
constexpr unsigned kCourtHeight = 600;
constexpr unsigned kPaddleWidth = 16;
constexpr unsigned kPaddleHeight = 90;
constexpr unsigned kBallSize = 20; // the picture; the ball inside leaves a clear rim
constexpr unsigned kTile = 40;     // a power-up tile

Canvas background();
// The paddle and the ball at factor times their size, for the desktop icon.
Canvas paddle(unsigned factor = 1);
Canvas ball(unsigned factor = 1);
// kind 0 jam (a clamp with a lock), 1 reversal (a turning arrow), 2 slow (a snail),
// 3 fast (a lightning bolt).
Canvas powerup(int kind);

bool writePictures(const std::string& dataFolder);

} // namespace prallduell
