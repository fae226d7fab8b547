// The installed games, started through their launchers the way the desktop menu starts them:
// with a fresh home folder, a per-user tree that the launcher makes, and an installed tree
// that must stay exactly as the install left it.
#include "ColourComparison.hpp"
#include "GameProcess.hpp"
#include "Installation.hpp"
#include "StandingClock.hpp"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto FirstWindow = 30000ms; // a cold start under AddressSanitizer on a busy machine
constexpr auto Reaction = 10000ms;

// The saves of the two games that write, relative to the per-user Daten/ folder.
const char* const HighscoreFile = "Zeigerkunst/Highscore.txt";
const char* const Status = "Mauerball/Level/Status";

// Where things stand in the card game's 800 x 600 window.
const sf::Vector2i NormalOutline(784, 300); // right frame edge of "Normaler Einsatz"
const sf::Vector2i HighOutline(407, 266);   // top frame edge of "Hoher Einsatz"
const sf::Vector2i NormalMiddle(660, 300);
const sf::IntRect Centre(250, 250, 300, 100);

bool isLink(const fs::path& path) {
    return fs::is_symlink(fs::symlink_status(path));
}

class Starter : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(table.loadFromFile((installation.data() / "Kartenwirt/Grafik/Hintergrund.png").string()));
    }

    // The launcher's environment: a home folder of its own and, when given, XDG_DATA_HOME.
    static GameProcess::Options optionsFor(const fs::path& home, const std::optional<std::string>& xdg) {
        GameProcess::Options options;
        options.environment = {{"HOME", home.string()}};
        if (xdg)
            options.environment.emplace_back("XDG_DATA_HOME", *xdg);
        return options;
    }

    // A game started through something (the launcher itself, or a command that ends by
    // starting it). The test's copy of the checkout's data goes, so only the launcher's tree
    // can give the game its data.
    static void prepare(GameProcess& game) { fs::remove_all(game.dataDir()); }

    // The card game shows the bare table in the window's middle, or the stake buttons' frames
    // on it: its picture came through the per-user tree.
    bool showsTable(const sf::Image& picture) const {
        for (int y = Centre.top; y < Centre.top + Centre.height; ++y)
            for (int x = Centre.left; x < Centre.left + Centre.width; ++x)
                if (colourDistance(picture.getPixel(x, y), table.getPixel(x, y)) > 60)
                    return false;
        return true;
    }

    bool showsStakeButtons(const sf::Image& picture) const {
        const sf::Color frame(255, 255, 255, 80);
        return colourDistance(picture.getPixel(NormalOutline.x, NormalOutline.y),
                              blendOver(frame, table.getPixel(NormalOutline.x, NormalOutline.y))) <= 12 &&
               colourDistance(picture.getPixel(HighOutline.x, HighOutline.y),
                              blendOver(frame, table.getPixel(HighOutline.x, HighOutline.y))) <= 12;
    }

    // Starts the card game, waits for its table, closes the window and expects a clean end.
    void openKartenwirt(GameProcess& game, const GameProcess::Options& options) {
        prepare(game);
        game.start(options);
        game.waitForWindow("Kartenwirt", FirstWindow);
        // The greeting's bare table for the first 3 s, the stake buttons on it afterwards.
        EXPECT_TRUE(game.waitForScreen(
            [&](const sf::Image& b) { return showsTable(b) || showsStakeButtons(b); }, Reaction))
            << "no table\n"
            << game.evidence();
        game.closeWindow();
        const std::optional<GameProcess::ExitStatus> end = game.waitForExit(Reaction);
        ASSERT_TRUE(end.has_value()) << "the card game did not close";
        EXPECT_TRUE(end->success()) << end->describe() << "\n" << game.evidence();
    }

    void openKartenwirt(const fs::path& home, const std::optional<std::string>& xdg) {
        GameProcess game(installation.starter("kartenwirt"));
        openKartenwirt(game, optionsFor(home, xdg));
    }

    // Every installed data file has its link in the user's tree, pointing at the installed file.
    void expectLinked(const fs::path& tree) const {
        for (const auto& entry : fs::recursive_directory_iterator(installation.data())) {
            if (!entry.is_regular_file())
                continue;
            const fs::path part = entry.path().lexically_relative(installation.data());
            const fs::path link = tree / "Daten" / part;
            EXPECT_TRUE(isLink(link)) << link;
            EXPECT_TRUE(fs::equivalent(link, entry.path())) << link;
        }
    }

    Installation installation;
    fs::path home = installation.folder() / "home";
    fs::path xdg = installation.folder() / "xdg";
    sf::Image table;
};

TEST_F(Starter, BothGamesPlayThroughTheirLaunchersAndSaveOnlyIntoTheUsersTree) {
    const Inventory before = takeInventory(installation.stage());
    const fs::path tree = xdg / "spielesammlung";

    {
        // A stake in the card game.
        GameProcess game(installation.starter("kartenwirt"));
        prepare(game);
        game.start(optionsFor(home, xdg.string()));
        game.waitForWindow("Kartenwirt", FirstWindow);
        ASSERT_TRUE(game.waitForScreen([&](const sf::Image& b) { return showsStakeButtons(b); }, Reaction))
            << game.evidence();
        game.click(NormalMiddle.x, NormalMiddle.y);
        EXPECT_TRUE(game.waitForScreen([&](const sf::Image& b) { return !showsStakeButtons(b); }, Reaction))
            << "the stake buttons stayed after the stake";
        game.closeWindow();
        const std::optional<GameProcess::ExitStatus> end = game.waitForExit(Reaction);
        ASSERT_TRUE(end.has_value()) << "the card game did not close";
        EXPECT_TRUE(end->success()) << end->describe();
    }
    {
        // A whole run of the trainer up to its saved list, its clocks standing: each of three
        // jumps of theirs ends one exercise of 30 s.
        GameProcess game(installation.starter("zeigerkunst"));
        prepare(game);
        StandingClock standingClock;
        GameProcess::Options options = optionsFor(home, xdg.string());
        for (const auto& entry : standingClock.options().environment)
            options.environment.push_back(entry);
        game.start(options);
        game.waitForWindow("Zeigerkunst", FirstWindow);
        game.moveMouse(400, 300);
        for (int exercise = 0; exercise < 3; ++exercise)
            standingClock.advance(31.0);
        const fs::path list = tree / "Daten" / HighscoreFile;
        ASSERT_TRUE(
            GameProcess::waitUntil([&] { return fs::is_regular_file(fs::symlink_status(list)); }, Reaction))
            << "no highscore file in the user's tree\n"
            << game.evidence();
        game.closeWindow();
        const std::optional<GameProcess::ExitStatus> end = game.waitForExit(Reaction);
        ASSERT_TRUE(end.has_value()) << "the trainer did not close";
        EXPECT_TRUE(end->success()) << end->describe();
        EXPECT_FALSE(fileContent(list).empty());
    }

    expectLinked(tree);
    EXPECT_TRUE(fs::is_directory(tree / "Start/Kartenwirt"));
    EXPECT_TRUE(before == takeInventory(installation.stage())) << "the installed tree changed";
    EXPECT_FALSE(fs::exists(home / ".local")) << "XDG_DATA_HOME was given, the home folder is not used";
}

TEST_F(Starter, ASecondUserGetsATreeOfTheirOwnAndLeavesTheFirstUsersAlone) {
    const fs::path firstTree = xdg / "spielesammlung";
    const fs::path secondTree = installation.folder() / "zweiter" / "spielesammlung";
    openKartenwirt(home, xdg.string());
    writeFile(firstTree / "Daten" / HighscoreFile, "123\n");
    const Inventory firstBefore = takeInventory(firstTree);

    openKartenwirt(installation.folder() / "zweiter-home", secondTree.parent_path().string());

    expectLinked(secondTree);
    EXPECT_FALSE(fs::exists(secondTree / "Daten" / HighscoreFile)) << "a save went over to the second user";
    EXPECT_TRUE(firstBefore == takeInventory(firstTree)) << "the first user's tree changed";
}

TEST_F(Starter, WithoutAUsableXdgDataHomeTheTreeLiesInTheHomeFolder) {
    struct Case {
        const char* how;
        std::optional<std::string> xdg; // nothing: not set at all
    };
    const Case cases[] = {
        {"unset", std::nullopt}, {"empty", std::string()}, {"relative", std::string("rel/daten")}};
    int number = 0;
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.how);
        const fs::path ownHome = home / std::to_string(number++);
        fs::create_directories(ownHome);
        if (testCase.xdg) {
            openKartenwirt(ownHome, testCase.xdg);
        } else {
            // The test's own environment may carry XDG_DATA_HOME: env takes it away.
            GameProcess game("/usr/bin/env");
            GameProcess::Options options = optionsFor(ownHome, std::nullopt);
            options.arguments = {"-u", "XDG_DATA_HOME", installation.starter("kartenwirt")};
            openKartenwirt(game, options);
        }
        expectLinked(ownHome / ".local/share/spielesammlung");
    }
}

TEST_F(Starter, WithNeitherXdgDataHomeNorHomeItSaysSoInEnglishAndStartsNoGame) {
    GameProcess game("/usr/bin/env");
    GameProcess::Options options;
    options.arguments = {"-u", "HOME", "-u", "XDG_DATA_HOME", installation.starter("kartenwirt")};
    game.start(options);
    const std::optional<GameProcess::ExitStatus> end = game.waitForExit(Reaction);
    ASSERT_TRUE(end.has_value()) << "the launcher is still running\n" << game.log();
    EXPECT_FALSE(end->success()) << end->describe();
    EXPECT_NE(game.log().find("Kartenwirt: HOME is not set"), std::string::npos) << game.log();
}

TEST_F(Starter, AReadOnlyInstalledTreeIsEnough) {
    // The installed /usr mounted read-only in a namespace of the launcher's own: no write
    // there can succeed, for root neither.
    const std::string readOnly =
        "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && exec \"$2\"";
    const std::string probe = "unshare -rm sh -c '" + readOnly + "' sh '" + installation.usr().string() +
                              "' /bin/true >/dev/null 2>&1";
    if (std::system(probe.c_str()) != 0)
        GTEST_SKIP() << "no user and mount namespaces here to mount the tree read-only";
    GameProcess game("/usr/bin/unshare");
    GameProcess::Options options = optionsFor(home, xdg.string());
    options.arguments = {
        "-rm", "sh", "-c", readOnly, "sh", installation.usr().string(), installation.starter("kartenwirt")};
    openKartenwirt(game, options);
    expectLinked(xdg / "spielesammlung");
}

TEST_F(Starter, BlanksInTheInstalledAndTheUsersPaths) {
    installation.move(installation.folder() / "Programme mit Leerzeichen" / "und noch eins");
    ASSERT_TRUE(table.loadFromFile((installation.data() / "Kartenwirt/Grafik/Hintergrund.png").string()));
    const fs::path withEmpty = installation.folder() / "Eigene Dateien" / "Meine Spiele";
    openKartenwirt(home, withEmpty.string());
    expectLinked(withEmpty / "spielesammlung");
}

TEST_F(Starter, ATreeFromAnOlderVersionGetsTheFilesAddedSinceAndLosesTheRemovedOnes) {
    const fs::path tree = xdg / "spielesammlung";
    // The older version had a level this one no longer ships, and lacked one it has now.
    writeFile(installation.data() / "Mauerball/Level/7.mb", "alt");
    openKartenwirt(home, xdg.string());
    ASSERT_TRUE(isLink(tree / "Daten/Mauerball/Level/7.mb"));
    fs::remove(installation.data() / "Mauerball/Level/7.mb");
    writeFile(installation.data() / "Mauerball/Level/8.mb", "neu");
    writeFile(tree / "Daten" / Status, "7");

    openKartenwirt(home, xdg.string());

    EXPECT_FALSE(isLink(tree / "Daten/Mauerball/Level/7.mb")) << "a link to a file no longer installed";
    EXPECT_EQ(fileContent(tree / "Daten/Mauerball/Level/8.mb"), "neu");
    EXPECT_EQ(fileContent(tree / "Daten" / Status), "7");
    expectLinked(tree);
}

TEST_F(Starter, ATreeMadeByAnotherInstallationLinksToTheOneStartedNow) {
    // Another copy of the collection, say a build installed under /usr/local before the
    // package came, made the tree first; both stay in place.
    const fs::path other = installation.folder() / "andere";
    fs::copy(installation.stage(), other, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    {
        GameProcess game((other / "usr/games/kartenwirt").string());
        openKartenwirt(game, optionsFor(home, xdg.string()));
    }
    const fs::path tree = xdg / "spielesammlung";
    ASSERT_TRUE(
        fs::equivalent(tree / "Daten/Fonts/LICENSE", other / "usr/share/games/spielesammlung/Fonts/LICENSE"));
    writeFile(tree / "Daten" / HighscoreFile, "5\n");

    openKartenwirt(home, xdg.string());

    expectLinked(tree);
    EXPECT_EQ(fileContent(tree / "Daten" / HighscoreFile), "5\n");
}

TEST_F(Starter, ALinkThatNamesTheInstalledDataButLeadsElsewhereGoesAndThePlayersOwnLinksStay) {
    const fs::path tree = xdg / "spielesammlung";
    openKartenwirt(home, xdg.string());
    const fs::path data = fs::canonical(installation.data());

    // A file of the player's elsewhere, and links to it that read as if they led into the
    // installed data: where the brick game once wrote its temporary file, and in the place of
    // an installed picture.
    const fs::path victim = installation.folder() / "opfer";
    writeFile(victim, "nicht anfassen");
    std::string up;
    for (auto part = data.begin(); part != data.end(); ++part)
        up += "../";
    const fs::path throughData = data.string() + "/" + up + victim.relative_path().string();
    ASSERT_TRUE(fs::equivalent(throughData, victim));
    const fs::path tempLink = tree / "Daten/Mauerball/Level/Status.neu";
    const fs::path pictureLink = tree / "Daten/Kartenwirt/Grafik/Hintergrund.png";
    fs::create_symlink(throughData, tempLink);
    fs::remove(pictureLink);
    fs::create_symlink(throughData, pictureLink);

    // The player keeps the brick game's levels and status in a folder of their own, a note of
    // theirs elsewhere too, and has a link that leads nowhere just now.
    const fs::path sync = installation.folder() / "sync";
    fs::create_directories(sync / "Level");
    writeFile(sync / "Level/Status", "3");
    writeFile(sync / "Notiz.txt", "77\n");
    fs::remove_all(tree / "Daten/Mauerball/Level");
    fs::create_directory_symlink(sync / "Level", tree / "Daten/Mauerball/Level");
    fs::create_symlink(sync / "Notiz.txt", tree / "Daten/Zeigerkunst/Notiz.txt");
    fs::create_symlink(installation.folder() / "usb/Notizen", tree / "Daten/Mauerball/Notizen");

    openKartenwirt(home, xdg.string());

    EXPECT_FALSE(fs::exists(fs::symlink_status(tempLink)))
        << "a link into the installed data by its text only";
    EXPECT_TRUE(isLink(pictureLink));
    EXPECT_TRUE(fs::equivalent(pictureLink, installation.data() / "Kartenwirt/Grafik/Hintergrund.png"));
    EXPECT_EQ(fileContent(victim), "nicht anfassen");

    EXPECT_TRUE(isLink(tree / "Daten/Mauerball/Level")) << "the player's folder was replaced";
    EXPECT_EQ(fs::read_symlink(tree / "Daten/Mauerball/Level"), sync / "Level");
    EXPECT_EQ(fileContent(sync / "Level/Status"), "3");
    EXPECT_TRUE(fs::equivalent(sync / "Level/0.mb", installation.data() / "Mauerball/Level/0.mb"))
        << "the levels are linked into the player's folder";
    EXPECT_EQ(fs::read_symlink(tree / "Daten/Zeigerkunst/Notiz.txt"), sync / "Notiz.txt");
    EXPECT_TRUE(isLink(tree / "Daten/Mauerball/Notizen"));
    expectLinked(tree);
}

TEST_F(Starter, TheLauncherNeverDeletesOrReplacesTheUsersSaves) {
    const fs::path tree = xdg / "spielesammlung";
    // Written by hand, so a rewrite would not look the same.
    const std::string list = "100000.0\r\n  7\r\n";
    writeFile(tree / "Daten" / HighscoreFile, list);
    writeFile(tree / "Daten" / Status, " 3\n");
    // Even if an installed tree carried files of those names, the user's stay.
    writeFile(installation.data() / HighscoreFile, "0\n");
    writeFile(installation.data() / Status, "0");

    openKartenwirt(home, xdg.string());
    {
        // The trainer reads its list through the tree; Escape ends it without writing.
        GameProcess game(installation.starter("zeigerkunst"));
        prepare(game);
        game.start(optionsFor(home, xdg.string()));
        game.waitForWindow("Zeigerkunst", FirstWindow);
        game.moveMouse(200, 200);
        game.pressKey("Escape");
        const std::optional<GameProcess::ExitStatus> end = game.waitForExit(Reaction);
        ASSERT_TRUE(end.has_value()) << "Escape did not end the trainer";
        EXPECT_TRUE(end->success()) << end->describe();
    }

    for (const char* save : {HighscoreFile, Status}) {
        SCOPED_TRACE(save);
        EXPECT_FALSE(isLink(tree / "Daten" / save));
        EXPECT_TRUE(fs::is_regular_file(tree / "Daten" / save));
    }
    EXPECT_EQ(fileContent(tree / "Daten" / HighscoreFile), list);
    EXPECT_EQ(fileContent(tree / "Daten" / Status), " 3\n");
}

} // namespace
