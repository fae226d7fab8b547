#pragma once

#include "Canvas.hpp"
#include "SampleTrack.hpp"

#include <string>
#include <vector>

// The brick game's pictures, sounds and levels.
namespace mauerball {

constexpr unsigned kWindowWidth = 1024;
constexpr unsigned kWindowHeight = 768;
constexpr unsigned kBrickWidth = 42; // within the grid's pitch of 46 x 34, with a gap
constexpr unsigned kBrickHeight = 30;
constexpr unsigned kBallSize = 18;        // square, the ball round inside it
constexpr unsigned kPaddleThickness = 14; // the paddle stands upright: thickness x length
constexpr unsigned kPaddleLength = 100;
constexpr unsigned kSampleRate = 44100;

Canvas background();
// kind: 'F', 'P' or 'N'. The pieces at factor times their size, for the desktop icon.
Canvas brick(char kind, unsigned factor = 1);
Canvas ball(unsigned factor = 1);
Canvas paddle(unsigned factor = 1);

SampleTrack wallSound();
SampleTrack paddleSound();
SampleTrack vanishSound();

// A level as it is written: its name (for the reader of this code) and fifteen lines of
// fifteen cells.
struct Level {
    std::string name;
    std::vector<std::string> rows;
};
const std::vector<Level>& level();
std::string levelText(const Level& level);

bool writePictures(const std::string& dataFolder);
bool writeSounds(const std::string& dataFolder);
bool writeLevels(const std::string& dataFolder);

} // namespace mauerball
