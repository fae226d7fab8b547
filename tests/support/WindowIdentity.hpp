#pragma once

#include "GameProcess.hpp"

#include <SFML/Graphics/Image.hpp>

#include <optional>
#include <string>

// How a desktop knows a game's window: by the icon it shows in the task bar and the window
// switcher (_NET_WM_ICON) and by its class (WM_CLASS), which pairs it with the game's menu
// entry. A game gives both to every window it makes: the first, the full screen, and the
// window it makes anew on the way back.
namespace WindowIdentity {

// The window's icon: width, height, then one ARGB value per pixel, row by row; nothing while
// it has none.
std::optional<sf::Image> icon(unsigned long window);

// The class half of the window's WM_CLASS (the program's name is the other half); empty
// when it has none.
std::string windowClass(unsigned long window);

// The window class the game's desktop entry in paket/ names (StartupWMClass).
std::string menuEntryClass(const std::string& game);

// What is wrong with the window as one of the game's: no icon within a few seconds (a window
// may be mapped a moment before it gets it), an icon other than the drawn
// Daten/Symbole/<game>-64.png pixel for pixel, a class other than expectedClass. Empty when
// all is right.
std::string wrong(unsigned long window, const std::string& game, const std::string& expectedClass);

// The same for the current window of a game started by its program's name, against the class
// its desktop entry names.
std::string wrong(const GameProcess& game);

} // namespace WindowIdentity
