#pragma once

#include "Box.hpp"

#include <SFML/System/Vector2.hpp>

namespace zeigerkunst {

// How the exercises change the running score. Each step takes the readings it depends on
// (positions, milliseconds since the previous frame, the title clock) as arguments and works
// on the trainer's state (Zustand.hpp).

// A click in the first exercise. A hit is worth (3000 - the target's age in ms) / 10 and
// brings a new target; a miss costs 100.
void click(sf::Vector2i mouse, int targetAgeMs);

// At the start of the second and third exercise: readies or stops the tone, charges the
// age of the old target and makes a new one, with the mouse box a differently coloured copy.
void setUpExercise(int targetAgeMs);

// Distance between the top-left corners of two boxes, summed over the axes.
float distance(sf::Vector2f a, sf::Vector2f b);

// Puts the box at p and scores its distance d to the target: score -= s * (-d) * ms * f,
// with f larger in the follow exercise, but only once the title clock is past the grace.
// In the follow exercise the tone grows louder and higher with d.
void trackingStep(Box& box, sf::Vector2i p, float ms, float s, int titleMs);

// Second exercise: the mouse box sits at the pointer; points are lost by the distance.
void followStep(sf::Vector2i mouse, float ms, int titleMs);

// Third exercise: the target jumps to where the pointer was at the last sample, the mouse
// box sits at the pointer, and points are won by the distance.
void keepAwayStep(sf::Vector2i sampledMouse, sf::Vector2i mouse, float ms, int titleMs);

} // namespace zeigerkunst
