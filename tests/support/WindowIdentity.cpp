#include "WindowIdentity.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <iterator>
#include <memory>

namespace WindowIdentity {

namespace {

using DisplayHandle = std::unique_ptr<Display, int (*)(Display*)>;

DisplayHandle open() {
    return DisplayHandle(XOpenDisplay(nullptr), XCloseDisplay);
}

} // namespace

std::optional<sf::Image> icon(unsigned long window) {
    const DisplayHandle display = open();
    if (!display)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(display.get(), "_NET_WM_ICON", False);
    if (XGetWindowProperty(display.get(), window, name, 0, LONG_MAX, False, XA_CARDINAL, &type, &format,
                           &count, &rest, &data) != Success)
        return std::nullopt;
    std::optional<sf::Image> picture;
    // Xlib hands 32-bit properties over as longs.
    const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
    if (type == XA_CARDINAL && format == 32 && count >= 2 && values[0] > 0 && values[1] > 0 &&
        count - 2 >= values[0] * values[1]) {
        picture.emplace();
        picture->create(values[0], values[1]);
        for (unsigned y = 0; y < values[1]; ++y)
            for (unsigned x = 0; x < values[0]; ++x) {
                const unsigned long argb = values[2 + y * values[0] + x];
                picture->setPixel(
                    x, y,
                    sf::Color((argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff, (argb >> 24) & 0xff));
            }
    }
    if (data != nullptr)
        XFree(data);
    return picture;
}

std::string windowClass(unsigned long window) {
    const DisplayHandle display = open();
    if (!display)
        return {};
    XClassHint hint{nullptr, nullptr};
    if (XGetClassHint(display.get(), window, &hint) == 0)
        return {};
    const std::string className = hint.res_class != nullptr ? hint.res_class : "";
    if (hint.res_name != nullptr)
        XFree(hint.res_name);
    if (hint.res_class != nullptr)
        XFree(hint.res_class);
    return className;
}

std::string menuEntryClass(const std::string& game) {
    std::ifstream file(std::string(TEST_SOURCE_DIR) + "/paket/de.spielesammlung." + game + ".desktop");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string key = "\nStartupWMClass=";
    const std::size_t an = ("\n" + text).find(key);
    if (an == std::string::npos)
        return {};
    const std::size_t start = an + key.size() - 1;
    return text.substr(start, text.find('\n', start) - start);
}

std::string wrong(unsigned long window, const std::string& game, const std::string& expectedClass) {
    std::string wrongSoFar;
    const std::string shownClass = windowClass(window);
    if (expectedClass.empty())
        wrongSoFar += "no class to expect for " + game + "; ";
    else if (shownClass != expectedClass)
        wrongSoFar += "the window's class is \"" + shownClass + "\", not \"" + expectedClass + "\"; ";

    sf::Image drawn;
    const std::string path = std::string(TEST_SOURCE_DIR) + "/Daten/Symbole/" + game + "-64.png";
    if (!drawn.loadFromFile(path))
        return wrongSoFar + "no drawn icon at " + path;
    // A new window may carry another icon for a moment (a window manager's, before the game
    // sets its own right after making the window): what counts is the icon it settles on.
    std::string iconWrong;
    GameProcess::waitUntil(
        [&] {
            const std::optional<sf::Image> shown = icon(window);
            if (!shown) {
                iconWrong = "the window has no icon";
                return false;
            }
            if (shown->getSize() != drawn.getSize()) {
                iconWrong = "the window's icon is " + std::to_string(shown->getSize().x) + " x " +
                            std::to_string(shown->getSize().y) + ", not the drawn one's size";
                return false;
            }
            unsigned differing = 0;
            for (unsigned y = 0; y < drawn.getSize().y; ++y)
                for (unsigned x = 0; x < drawn.getSize().x; ++x)
                    differing += shown->getPixel(x, y) != drawn.getPixel(x, y);
            iconWrong = differing == 0 ? ""
                                       : std::to_string(differing) +
                                             " pixels of the window's icon differ from the drawn one";
            return iconWrong.empty();
        },
        std::chrono::milliseconds(5000), std::chrono::milliseconds(50));
    return wrongSoFar + iconWrong;
}

std::string wrong(const GameProcess& game) {
    return wrong(game.window(), game.program(), menuEntryClass(game.program()));
}

} // namespace WindowIdentity
