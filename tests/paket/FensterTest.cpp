// The installed games as a desktop meets them: each window, started through its launcher, shows
// the game's own icon, and its class is the one its menu entry names, so a dock or a task bar
// pairs the running game with its menu entry, name and icon.
#include "Fensterkennung.hpp"
#include "GameProcess.hpp"
#include "Installation.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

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

class Fenster : public testing::Test {
protected:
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
};

TEST_F(Fenster, EachGameThroughItsLauncherShowsItsIconAndTheClassItsMenuEntryNames) {
    for (const Spiel& spiel : Spiele) {
        SCOPED_TRACE(spiel.name);
        GameProcess prozess(installation.starter(spiel.starter));
        // Only the launcher's tree may give the game its data, and with it the icon.
        fs::remove_all(prozess.dataDir());
        prozess.start(optionen());
        const unsigned long fenster = prozess.waitForWindow(spiel.titel, FirstWindow);
        EXPECT_EQ(Fensterkennung::wrong(fenster, spiel.name, startupKlasse(spiel)), "");
    }
}

TEST_F(Fenster, TheBattlesWindowMadeAnewForFullScreenAndBackKeepsIconAndClass) {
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
        EXPECT_EQ(Fensterkennung::wrong(fenster, wabenfall.name, startupKlasse(wabenfall)), "");
    }
}

} // namespace
