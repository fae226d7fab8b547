#pragma once

#include <cstdint>

namespace prallduell {

// What the whole duel shares while a match runs: the speed of every ball, both scores and
// the variant being played. The match loop, the balls and the power-up all read and write
// these directly; resetGameState() puts them back for a test.

// The variants of the menu, the values of mode.
constexpr std::uint8_t OneBall = 0;       // "Leichtes Spiel" and "Schweres Spiel"
constexpr std::uint8_t SeveralBalls = 1;  // "Mehrere Bälle"
constexpr std::uint8_t WobblingBall = 2;  // "Eiernder Ball"
constexpr std::uint8_t WobblingBalls = 3; // "Eiernde Bälle"

// The field is the whole window.
constexpr float FieldWidth = 800.f;
constexpr float FieldHeight = 600.f;

extern const char* const FontPath; // the one font of every text, beside the data folder

extern float speedFactor; // multiplies every ball's motion: 1, or 0.5 / 1.5 while a power-up acts
extern int scoreLeft;     // the left player's points; may fall below zero
extern int scoreRight;    // the right player's points
extern std::uint8_t mode; // the variant being played
extern bool hard;         // the hard game (only ever with one ball)

// Several balls split from each other in modes 1 and 3; balls wobble in modes 2 and 3.
bool multiBallMode();
bool wobblingMode();

// Back to a program's start: normal speed, 0 : 0, the easy one-ball game.
void resetGameState();

} // namespace prallduell
