#pragma once

#include "Spielstand.hpp"
#include "Spieltisch.hpp"

#include <cstdlib>
#include <initializer_list>

namespace kartenwirt {

// Small helpers for setting up a table by hand.

inline Karte* cardOf(Spieltisch& table, int suit, int rank) {
    return &table.cards[13 * suit + rank - 1];
}

// A hand of the given ranks, each from the next suit round (so two aces are two cards).
inline Hand handOf(Spieltisch& table, std::initializer_list<int> ranks, int firstSuit = 0) {
    Hand hand;
    int suit = firstSuit;
    for (int rank : ranks) {
        hand.insert(cardOf(table, suit % 4, rank));
        ++suit;
    }
    return hand;
}

// The pub at the evening's start with a known sequence of chances.
inline void freshEvening(unsigned seed = 1) {
    resetGameState();
    std::srand(seed);
}

} // namespace kartenwirt
