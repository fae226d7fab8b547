#pragma once

#include "Box.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Clock.hpp>

#include <array>

namespace zeigerkunst {

// Everything the trainer remembers over a run, in one place. It is built before main starts:
// the clocks run from then, and the boxes are drawn from the unseeded random sequence, so
// every run begins alike.

// The exercises in their order; a run walks through them one after the other.
enum Phase : int {
    PhaseClick = 0,    // click the wandering boxes away
    PhaseFollow = 1,   // follow the box with the pointer
    PhaseKeepAway = 2, // keep the pointer away from the box that chases it
    PhaseEnd = 3,      // the end screen with the highscore list
    PhaseQuit = 4      // the program ends after this frame
};

constexpr int ListLines = 11; // the ten stored results plus this run's
constexpr int StoredScores = 10;

extern const char* const FontPath; // the one font of every text, beside the data folder

extern int phase;
extern float score;          // the running score of this run, over all three exercises
extern sf::Clock titleClock; // since the current phase began: the title shows, scoring waits
extern sf::Clock phaseClock; // since the last phase change: each phase lasts 30 s
extern sf::Text titleText;
extern std::array<sf::Text, ListLines> listTexts;
extern sf::Text scoreText; // "… Punkte" under the list on the end screen
extern sf::Sound sound;    // the tone of the follow exercise
extern Box target;         // the wandering box
extern Box mouseBox;       // stands in for the hidden pointer
extern std::array<float, ListLines> highscores;

// Puts everything back as a fresh program has it (new boxes from the random sequence, clocks
// restarted, empty texts, silent sound), so tests can start from a known state.
void resetGameState();

} // namespace zeigerkunst
