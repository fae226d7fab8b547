#include "Fensterkennung.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <iterator>
#include <memory>

namespace Fensterkennung {

namespace {

using Anzeige = std::unique_ptr<Display, int (*)(Display*)>;

Anzeige oeffnen() {
    return Anzeige(XOpenDisplay(nullptr), XCloseDisplay);
}

} // namespace

std::optional<sf::Image> icon(unsigned long window) {
    const Anzeige anzeige = oeffnen();
    if (!anzeige)
        return std::nullopt;
    Atom art = None;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* daten = nullptr;
    const Atom name = XInternAtom(anzeige.get(), "_NET_WM_ICON", False);
    if (XGetWindowProperty(anzeige.get(), window, name, 0, LONG_MAX, False, XA_CARDINAL, &art, &format,
                           &anzahl, &rest, &daten) != Success)
        return std::nullopt;
    std::optional<sf::Image> bild;
    // Xlib hands 32-bit properties over as longs.
    const unsigned long* werte = reinterpret_cast<const unsigned long*>(daten);
    if (art == XA_CARDINAL && format == 32 && anzahl >= 2 && werte[0] > 0 && werte[1] > 0 &&
        anzahl - 2 >= werte[0] * werte[1]) {
        bild.emplace();
        bild->create(werte[0], werte[1]);
        for (unsigned y = 0; y < werte[1]; ++y)
            for (unsigned x = 0; x < werte[0]; ++x) {
                const unsigned long argb = werte[2 + y * werte[0] + x];
                bild->setPixel(
                    x, y,
                    sf::Color((argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff, (argb >> 24) & 0xff));
            }
    }
    if (daten != nullptr)
        XFree(daten);
    return bild;
}

std::string windowClass(unsigned long window) {
    const Anzeige anzeige = oeffnen();
    if (!anzeige)
        return {};
    XClassHint hinweis{nullptr, nullptr};
    if (XGetClassHint(anzeige.get(), window, &hinweis) == 0)
        return {};
    const std::string klasse = hinweis.res_class != nullptr ? hinweis.res_class : "";
    if (hinweis.res_name != nullptr)
        XFree(hinweis.res_name);
    if (hinweis.res_class != nullptr)
        XFree(hinweis.res_class);
    return klasse;
}

std::string menuEntryClass(const std::string& game) {
    std::ifstream datei(std::string(TEST_SOURCE_DIR) + "/paket/de.spielesammlung." + game + ".desktop");
    const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    const std::string schluessel = "\nStartupWMClass=";
    const std::size_t an = ("\n" + text).find(schluessel);
    if (an == std::string::npos)
        return {};
    const std::size_t anfang = an + schluessel.size() - 1;
    return text.substr(anfang, text.find('\n', anfang) - anfang);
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

} // namespace Fensterkennung
