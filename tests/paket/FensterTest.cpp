// The installed games as a desktop meets them: each window, started through its launcher, shows
// the game's own icon, and its class is the one its menu entry names, so a dock or a task bar
// pairs the running game with its menu entry, name and icon.
#include "GameProcess.hpp"
#include "Installation.hpp"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto FirstWindow = 30000ms; // a cold start under AddressSanitizer on a busy machine
constexpr auto Reaction = 10000ms;

struct Spiel {
    const char* name;
    const char* starter;
    const char* titel; // the window's title
};
const Spiel Spiele[] = {
    {"Kartenwirt", "kartenwirt", "Kartenwirt"},
    {"Mauerball", "mauerball", "Mauerball"},
    {"Wabenfall", "wabenfall", "Wabenfall-Battle 1.0 - Winterfest-Edition"},
    {"Prallduell", "prallduell", "SFML-Prallduell"},
    {"Zeigerkunst", "zeigerkunst", "Zeigerkunst"},
};

// The class half of a window's WM_CLASS, as xprop shows it:
//     WM_CLASS(STRING) = "Kartenwirt", "Kartenwirt"
// (the program's name first, then the class).
std::string fensterKlasse(unsigned long fenster) {
    std::string text;
    const std::string befehl = "xprop -id " + std::to_string(fenster) + " WM_CLASS 2>&1";
    if (FILE* rohr = popen(befehl.c_str(), "r")) {
        char puffer[512];
        while (std::fgets(puffer, sizeof puffer, rohr) != nullptr)
            text += puffer;
        const int status = pclose(rohr);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return "(xprop failed: " + text + ")";
    }
    const std::size_t komma = text.find("\", \"");
    const std::size_t ende = text.rfind('"');
    if (text.find("WM_CLASS(STRING) = \"") != 0 || komma == std::string::npos || ende <= komma + 4)
        return "(no class: " + text + ")";
    return text.substr(komma + 4, ende - komma - 4);
}

class Fenster : public testing::Test {
protected:
    void SetUp() override {
        anzeige = XOpenDisplay(nullptr);
        ASSERT_NE(anzeige, nullptr) << "no display";
    }
    void TearDown() override {
        if (anzeige != nullptr)
            XCloseDisplay(anzeige);
    }

    // The icon a window carries for task bars and switchers (_NET_WM_ICON: width, height, then
    // one ARGB value per pixel, row by row); nothing while it has none.
    std::optional<sf::Image> symbol(unsigned long fenster) const {
        Atom art = None;
        int format = 0;
        unsigned long anzahl = 0, rest = 0;
        unsigned char* daten = nullptr;
        const Atom name = XInternAtom(anzeige, "_NET_WM_ICON", False);
        if (XGetWindowProperty(anzeige, fenster, name, 0, LONG_MAX, False, XA_CARDINAL, &art, &format,
                               &anzahl, &rest, &daten) != Success)
            return std::nullopt;
        std::optional<sf::Image> bild;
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

    // The window's icon is the game's drawn one, pixel for pixel.
    void erwarteSymbol(unsigned long fenster, const Spiel& spiel) const {
        sf::Image gezeichnet;
        ASSERT_TRUE(gezeichnet.loadFromFile(std::string(TEST_SOURCE_DIR) + "/Daten/Symbole/" + spiel.name +
                                            "-64.png"));
        std::optional<sf::Image> gezeigt;
        // The window may be mapped a moment before the game gives it its icon.
        GameProcess::waitUntil([&] { return (gezeigt = symbol(fenster)).has_value(); }, Reaction);
        ASSERT_TRUE(gezeigt.has_value()) << "the window has no icon";
        ASSERT_EQ(gezeigt->getSize(), gezeichnet.getSize());
        unsigned anders = 0;
        for (unsigned y = 0; y < gezeichnet.getSize().y; ++y)
            for (unsigned x = 0; x < gezeichnet.getSize().x; ++x)
                anders += gezeigt->getPixel(x, y) != gezeichnet.getPixel(x, y);
        EXPECT_EQ(anders, 0u) << "pixels that differ from the drawn icon";
    }

    std::string startupKlasse(const Spiel& spiel) const {
        const fs::path datei = installation.usr() / "share/applications" /
                               (std::string("de.spielesammlung.") + spiel.name + ".desktop");
        return desktopEintrag(dateiInhalt(datei), "StartupWMClass");
    }

    GameProcess::Options optionen() const {
        GameProcess::Options optionen;
        optionen.environment = {{"HOME", (installation.ordner() / "home").string()},
                                {"XDG_DATA_HOME", (installation.ordner() / "xdg").string()}};
        return optionen;
    }

    Installation installation;
    Display* anzeige = nullptr;
};

TEST_F(Fenster, eachGameThroughItsLauncherShowsItsIconAndTheClassItsMenuEntryNames) {
    for (const Spiel& spiel : Spiele) {
        SCOPED_TRACE(spiel.name);
        GameProcess prozess(installation.starter(spiel.starter));
        // Only the launcher's tree may give the game its data, and with it the icon.
        fs::remove_all(prozess.dataDir());
        prozess.start(optionen());
        const unsigned long fenster = prozess.waitForWindow(spiel.titel, FirstWindow);
        const std::string klasse = startupKlasse(spiel);
        EXPECT_FALSE(klasse.empty()) << "the menu entry names no window class";
        EXPECT_EQ(fensterKlasse(fenster), klasse);
        erwarteSymbol(fenster, spiel);
    }
}

TEST_F(Fenster, theBattlesWindowMadeAnewForFullScreenAndBackKeepsIconAndClass) {
    const Spiel& wabenfall = Spiele[2];
    GameProcess prozess(installation.starter(wabenfall.starter));
    fs::remove_all(prozess.dataDir());
    prozess.start(optionen());
    prozess.waitForWindow(wabenfall.titel, FirstWindow);

    // "Vollbild" at (7, 548); the display of 1280 x 1024 has no 800 x 600 mode, so the full
    // screen window covers it all, and the box's middle lies at (26, 923) there.
    struct Schritt {
        const char* wie;
        int x, y;
        unsigned breite, hoehe;
    };
    const Schritt schritte[] = {{"full screen", 7 + 9, 548 + 9, 1280, 1024},
                                {"back on the desktop", 26, 923, 800, 600}};
    for (const Schritt& schritt : schritte) {
        SCOPED_TRACE(schritt.wie);
        prozess.click(schritt.x, schritt.y);
        unsigned long fenster = 0;
        ASSERT_TRUE(GameProcess::waitUntil(
            [&] {
                fenster = prozess.waitForWindow(wabenfall.titel, 5000ms);
                return prozess.windowSize() == std::pair<unsigned, unsigned>(schritt.breite, schritt.hoehe);
            },
            Reaction, 100ms))
            << prozess.evidence();
        EXPECT_EQ(fensterKlasse(fenster), startupKlasse(wabenfall));
        erwarteSymbol(fenster, wabenfall);
    }
}

} // namespace
