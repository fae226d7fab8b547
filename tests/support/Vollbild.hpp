#pragma once

#include "GameProcess.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

// A game's window taken to full screen and back with F11, as a player does it; and the
// picture there held against the picture in the window.
namespace Vollbild {

// Presses F11 and waits for the window made anew (a new X window of the same title, of the
// expected size); further input goes to it. Returns what went wrong, or an empty string.
std::string switchWithF11(GameProcess& game, const std::string& title, sf::Vector2u expectedSize);

// The scene as letterboxed: window pixel (x, y) shows scene pixel ((x - left) / scale,
// (y - top) / scale); the rest is the bars. Compares the full-screen picture against the
// picture in the window on a grid of scene points (a scaled picture differs from the
// original only where colours meet), and wants every bar pixel black. Returns what went
// wrong, or an empty string.
std::string letterboxed(const sf::Image& inWindow, const sf::Image& fullScreen, float scale,
                        sf::Vector2i sceneCorner);

// How many pixels of two pictures of the same size differ noticeably.
int differingPixels(const sf::Image& a, const sf::Image& b);

} // namespace Vollbild
