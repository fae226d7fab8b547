#pragma once

#include "GameProcess.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

// A game's window taken to full screen and back with F11, as a player does it; and the
// picture there held against the picture in the window.
namespace FullScreenCheck {

// The test display is 1280 x 1024: an 800 x 600 scene is scaled there by
// min(1280 / 800, 1024 / 600) = 1.6 to 1280 x 960, with 32 black rows above and below.
const sf::Vector2u TestDisplay(1280, 1024);
constexpr float Scale800x600 = 1.6f;
const sf::Vector2i Corner800x600(0, 32);

// Presses F11 and waits for the window made anew (a new X window of the same title, of the
// expected size); further input goes to it. The new window must carry the game's icon and
// class as the first did (WindowIdentity; the game started by its program's name). Returns
// what went wrong, or an empty string.
std::string switchWithF11(GameProcess& game, const std::string& title, sf::Vector2u expectedSize);

// The scene as letterboxed: window pixel (x, y) shows scene pixel ((x - left) / scale,
// (y - top) / scale); the rest is the bars. Compares the full-screen picture against the
// picture in the window on a grid of scene points (a scaled picture differs from the
// original only where colours meet), and wants every bar pixel black. Returns what went
// wrong, or an empty string.
std::string letterboxed(const sf::Image& inWindow, const sf::Image& fullScreen, float scale,
                        sf::Vector2i sceneCorner);

// F11 to full screen, where the picture must be inWindow letterboxed as above; F11 back, where
// the window must have its size again and show inWindow once more. Before each picture is
// looked at, settle (if given) is told whether the game is now in full screen, to put the
// pointer where the game wants it. Returns what went wrong, or an empty string.
std::string thereAndBack(GameProcess& game, const std::string& title, const sf::Image& inWindow,
                         sf::Vector2u fullScreen, float scale, sf::Vector2i sceneCorner,
                         const std::function<void(bool fullScreen)>& settle = {});

// The pace of the frames the X server gets from each window a game makes (ShownFrames): the
// first, the full screen after F11 and the window F11 makes on the way back, each held for
// span to limit frames a second at the most; the first and the window made anew, by their
// quicker frames, to slowest at the least too (the full screen, with more than twice the
// pixels to paint, only to drawing on). Returns what went wrong, or an empty string.
std::string paceInEveryWindow(GameProcess& game, const std::string& title, double limit, double slowest,
                              std::chrono::duration<double> span);

// The window pixel that shows a scene point: (x * scale, y * scale) from the scene's corner,
// rounded.
sf::Vector2i scaled(sf::Vector2f scene, float scale, sf::Vector2i sceneCorner);

// A screenshot once two in a row agree (whatever glides has arrived) and the window shows
// more than black (its first frame has come); nothing after ten seconds.
std::optional<sf::Image> settled(GameProcess& game);

// How many pixels of two pictures of the same size differ noticeably.
int differingPixels(const sf::Image& a, const sf::Image& b);

} // namespace FullScreenCheck
