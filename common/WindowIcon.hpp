#pragma once

#include <string>

namespace sf {
class Image;
class Window;
} // namespace sf

namespace kit {

// The game's own picture in the title bar, the task bar and the window switcher: the icon the
// data generator drew for the desktop menu, in the folder "Symbole/" beside the game's data
// folder, e.g. "../../Daten/Symbole/Kartenwirt-64.png" for "../../Daten/Kartenwirt/". An
// installed game finds it there too, as a link into the desktop's icon theme.
class WindowIcon {
public:
    static constexpr unsigned Size = 64;                   // the drawn size the window shows
    static constexpr unsigned LargestSide = 256;           // a bigger picture is not one of ours
    static constexpr unsigned long LargestFile = 1u << 20; // bytes; ours have a few thousand

    // The icon's file for a data folder that ends with a slash and the game's name.
    static std::string pathFor(const std::string& dataFolder);

    // Loads an icon file. A missing, garbled or oversized file gives false and leaves image
    // as it was.
    static bool load(const std::string& path, sf::Image& image);

    // Gives the window the icon of the program's data folder (resources()). Call after every
    // create(): a new window starts without one. Without a usable file the window keeps the
    // desktop's default icon, and standard error says once which file was missing.
    static void setOn(sf::Window& window);
};

} // namespace kit
