#include "WindowIcon.hpp"

#include "RegularFile.hpp"
#include "Resourcemanager.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Window.hpp>

#include <iostream>

namespace kit {

std::string WindowIcon::pathFor(const std::string& dataFolder) {
    std::string folder = dataFolder;
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    const std::size_t slash = folder.rfind('/');
    const std::string parent = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    const std::string game = slash == std::string::npos ? folder : folder.substr(slash + 1);
    return parent + "Symbole/" + game + "-" + std::to_string(Size) + ".png";
}

bool WindowIcon::load(const std::string& path, sf::Image& image) {
    // Only a plain file of an icon's size is decoded: a folder, a device or a huge file in its
    // place is not read at all.
    const RegularFile::Contents file = RegularFile::read(path, LargestFile);
    if (!file.read)
        return false;
    sf::Image loaded;
    if (!loaded.loadFromMemory(file.bytes.data(), file.bytes.size()))
        return false;
    const sf::Vector2u size = loaded.getSize();
    if (size.x == 0 || size.y == 0 || size.x > LargestSide || size.y > LargestSide)
        return false;
    image = loaded;
    return true;
}

void WindowIcon::setOn(sf::Window& window) {
    // Read once per program: the hexagonal battle makes its window anew for every switch
    // between full screen and the desktop.
    static sf::Image icon;
    static const bool loaded = [] {
        const std::string path = pathFor(resources().baseDirectory());
        const bool found = load(path, icon);
        if (!found)
            std::cerr << "WindowIcon: cannot use \"" << path << "\"; the window keeps the desktop's icon"
                      << std::endl;
        return found;
    }();
    if (loaded && window.isOpen())
        window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
}

} // namespace kit
