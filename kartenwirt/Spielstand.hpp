#pragma once

#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Clock.hpp>

#include <random>

namespace kartenwirt {

// Everything the whole card game shares: the phase of play, the money, the result of the
// last deal, the clocks of the pub and the five texts of the screen. Kept in one place so
// that the table, the deal rules and the pub can all read and write it, and so that a test
// can put the pub back to the evening's start with resetGameState().

// Phases of play, the values of gameState.
constexpr int Intro = 0;      // the greeting, 3 seconds
constexpr int Stake = 1;      // the three stake buttons
constexpr int PlayerTurn = 2; // the player draws or passes
constexpr int CompiTurn = 3;  // Compi answers, within the same frame
constexpr int Result = 4;     // the result text, 3 seconds
constexpr int Quit = 5;       // the window is closed; the loop ends after this frame

// Money the player brings to the pub, in euros.
constexpr float StartingWallet = 10.f;

extern int gameState;
extern float wallet;          // euros; a beer can take it below zero
extern float stake;           // euros at stake in the running deal, already out of the wallet
extern bool tie;              // the last showdown ended with equal totals
extern bool won;              // the player won the last deal
extern bool dealDone;         // the deal is settled (or the evening has just begun): the pause runs
extern bool broke;            // "Sie sind Pleite!" is showing; the program ends after the pause
extern bool cigarettesBought; // the one packet of the evening has been bought

extern sf::Clock pauseClock;     // since the last deal was settled (and since the start)
extern sf::Clock logClock;       // since the message log last lost a line
extern sf::Clock beerClock;      // since the last beer
extern sf::Clock cigaretteClock; // since the start; the cigarettes come once

extern sf::Text resultText;
extern sf::Text moneyText;
extern sf::Text walletLabel;
extern sf::Text logText;
extern sf::Text compiPassText;

// Shuffles the pile, and nothing else: every other chance comes from Random().
extern std::mt19937 shuffleEngine;

// Back to the state at program start, before main sets the wallet: phase Intro, an empty
// wallet and log, fresh clocks, the cigarettes not yet bought. Text sizes and colours set by
// the game stay as they are.
void resetGameState();

} // namespace kartenwirt
