// The installed games as a desktop meets them: each window, started through its launcher, shows
// the game's own icon, and its class is the one its menu entry names, so a dock or a task bar
// pairs the running game with its menu entry, name and icon.
#include "GameProcess.hpp"
#include "Installation.hpp"
#include "WindowIdentity.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto FirstWindow = 30000ms; // a cold start under AddressSanitizer on a busy machine
constexpr auto Reaction = 10000ms;

struct Game {
    const char* name;
    const char* starter;
    const char* title; // the window's title
};
const Game Games[] = {
    {"Kartenwirt", "kartenwirt", "Kartenwirt"},
    {"Mauerball", "mauerball", "Mauerball"},
    {"Wabenfall", "wabenfall", "Wabenfall-Battle 1.0 - Winterfest-Edition"},
    {"Prallduell", "prallduell", "SFML-Prallduell"},
    {"Zeigerkunst", "zeigerkunst", "Zeigerkunst"},
};

class Fenster : public testing::Test {
protected:
    std::string startupClass(const Game& game) const {
        const fs::path file = installation.usr() / "share/applications" /
                              (std::string("de.spielesammlung.") + game.name + ".desktop");
        return desktopEntry(fileContent(file), "StartupWMClass");
    }

    GameProcess::Options options() const {
        GameProcess::Options options;
        options.environment = {{"HOME", (installation.folder() / "home").string()},
                               {"XDG_DATA_HOME", (installation.folder() / "xdg").string()}};
        return options;
    }

    Installation installation;
};

TEST_F(Fenster, EachGameThroughItsLauncherShowsItsIconAndTheClassItsMenuEntryNames) {
    for (const Game& game : Games) {
        SCOPED_TRACE(game.name);
        GameProcess process(installation.starter(game.starter));
        // Only the launcher's tree may give the game its data, and with it the icon.
        fs::remove_all(process.dataDir());
        process.start(options());
        const unsigned long window = process.waitForWindow(game.title, FirstWindow);
        EXPECT_EQ(WindowIdentity::wrong(window, game.name, startupClass(game)), "");
    }
}

TEST_F(Fenster, TheBattlesWindowMadeAnewForFullScreenAndBackKeepsIconAndClass) {
    const Game& wabenfall = Games[2];
    GameProcess process(installation.starter(wabenfall.starter));
    fs::remove_all(process.dataDir());
    process.start(options());
    process.waitForWindow(wabenfall.title, FirstWindow);

    // "Vollbild" at (7, 548); the display of 1280 x 1024 has no 800 x 600 mode, so the full
    // screen window covers it all, and the box's middle lies at (26, 923) there.
    struct Step {
        const char* how;
        int x, y;
        unsigned width, height;
    };
    const Step steps[] = {{"full screen", 7 + 9, 548 + 9, 1280, 1024},
                          {"back on the desktop", 26, 923, 800, 600}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.how);
        process.click(step.x, step.y);
        unsigned long window = 0;
        ASSERT_TRUE(GameProcess::waitUntil(
            [&] {
                window = process.waitForWindow(wabenfall.title, 5000ms);
                return process.windowSize() == std::pair<unsigned, unsigned>(step.width, step.height);
            },
            Reaction, 100ms))
            << process.evidence();
        EXPECT_EQ(WindowIdentity::wrong(window, wabenfall.name, startupClass(wabenfall)), "");
    }
}

} // namespace
