#pragma once

#include "SampleTrack.hpp"

#include <string>

// The duel's sounds. Each side has its own: what happens at the left paddle or the left
// wall sounds from the left, so two players at one keyboard hear whose it was.
namespace prallduell {

constexpr unsigned kSampleRate = 44100; // stereo, 16 bit
constexpr float kSide = 0.75f;          // how far a side's sound leans to its side (1: only there)

// Where a sound comes from.
enum class Side { Left, Centre, Right };

SampleTrack tock(Side side); // the top or bottom wall (middle), a back wall (a side): a wooden knock
SampleTrack tick(Side side); // a return with the paddle: a bright, short click
SampleTrack ting(Side side); // a jammed paddle comes free: a small bell
SampleTrack dong();          // a power-up is collected: a round gong

bool writeSounds(const std::string& dataFolder);

} // namespace prallduell
