#pragma once

#include <SFML/Config.hpp>

#include <string>
#include <vector>

// The trainer's one sound: a soft horn tone that plays in a loop while the pointer
// follows the box, louder and higher the further it strays.
namespace zeigerkunst {

constexpr unsigned kSampleRate = 44100;   // samples per second, mono
constexpr unsigned kFundamental = 220;    // Hz; the game bends it between 0.6 and about 2 times
constexpr unsigned kLength = kSampleRate; // samples: one second, 220 whole periods
constexpr float kVolume = 0.42f;          // peak of the sum, well below clipping

// The samples of one loop; starts and ends at phase zero of every partial.
std::vector<sf::Int16> toneSamples();

// How sharply a looping wave bends where its end runs into its start, and the sharpest
// bend anywhere inside it (second differences, in sample steps). A click is a seam that
// bends much more than the wave itself.
int seamBend(const std::vector<sf::Int16>& samples);
int largestBend(const std::vector<sf::Int16>& samples);

bool writeSounds(const std::string& dataFolder);

} // namespace zeigerkunst
