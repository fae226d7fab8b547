// What `cmake --install` puts where.
#include "Installation.hpp"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const Games[] = {"Kartenwirt", "Mauerball", "Wabenfall", "Prallduell", "Zeigerkunst"};
const unsigned Sizes[] = {48, 64, 128, 256};

// The games this build has made; the others join the install when they are built.
std::vector<std::string> builtGames() {
    std::vector<std::string> built;
    for (const char* game : Games)
        if (fs::exists(fs::path(TEST_BIN_DIR) / game))
            built.push_back(game);
    return built;
}

std::string small(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string capitalised(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

TEST(Installation, PutsEachKindOfFileInItsOwnPlaceAndNothingElsewhere) {
    Installation installation;
    const fs::path usr = installation.usr();
    const char* const allowed[] = {"games/",
                                   "lib/games/spielesammlung/",
                                   "share/games/spielesammlung/",
                                   "share/applications/",
                                   "share/metainfo/",
                                   "share/icons/hicolor/",
                                   "share/doc/spielesammlung/",
                                   "share/man/man6/",
                                   "share/man/de/man6/"};
    for (const auto& file : fs::recursive_directory_iterator(installation.stage())) {
        if (file.is_directory())
            continue;
        const std::string part = file.path().lexically_relative(installation.stage()).string();
        EXPECT_TRUE(
            std::any_of(std::begin(allowed), std::end(allowed),
                        [&](const char* place) { return startsWith(part, std::string("usr/") + place); }))
            << part << " lies outside the collection's places";
    }

    const std::vector<std::string> games = builtGames();
    ASSERT_FALSE(games.empty());
    for (const std::string& game : games) {
        SCOPED_TRACE(game);
        const fs::path starter = usr / "games" / small(game);
        EXPECT_EQ(access(starter.c_str(), X_OK), 0) << "no launcher " << starter;
        EXPECT_EQ(access((usr / "lib/games/spielesammlung" / game).c_str(), X_OK), 0) << "no program";
        EXPECT_FALSE(fs::exists(usr / "games" / game)) << "the program itself lies beside the launchers";

        const std::string id = "de.spielesammlung." + game;
        const std::string desktop = fileContent(usr / "share/applications" / (id + ".desktop"));
        EXPECT_EQ(desktopEntry(desktop, "Exec"), small(game));
        EXPECT_EQ(desktopEntry(desktop, "Icon"), id);
        EXPECT_TRUE(fs::is_regular_file(usr / "share/metainfo" / (id + ".metainfo.xml")));
        EXPECT_NE(fileContent(usr / "share/metainfo" / (id + ".metainfo.xml")).find("<project_license>MIT<"),
                  std::string::npos);
        // Its manual page in section 6, in English and in German.
        for (const char* folder : {"share/man/man6", "share/man/de/man6"}) {
            const std::string page = fileContent(usr / folder / (small(game) + ".6"));
            EXPECT_EQ(page.find(".TH " + capitalised(game) + " 6 "), page.find(".TH ")) << folder;
            EXPECT_NE(page.find(".TH "), std::string::npos) << folder;
        }
        for (unsigned size : Sizes) {
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            sf::Image symbol;
            ASSERT_TRUE(
                symbol.loadFromFile((usr / "share/icons/hicolor" / folder / "apps" / (id + ".png")).string()))
                << folder;
            EXPECT_EQ(symbol.getSize(), sf::Vector2u(size, size)) << folder;
        }
        // The scalable icon under the same name, the one the generator drew.
        const fs::path svg = usr / "share/icons/hicolor/scalable/apps" / (id + ".svg");
        ASSERT_TRUE(fs::is_regular_file(svg)) << svg;
        EXPECT_TRUE(fileContent(svg) ==
                    fileContent(fs::path(TEST_SOURCE_DIR) / "Daten/Symbole" / (game + ".svg")));
        // The game's data, file for file as in the checkout.
        const fs::path source = fs::path(TEST_SOURCE_DIR) / "Daten" / game;
        for (const auto& file : fs::recursive_directory_iterator(source)) {
            const std::string part = file.path().lexically_relative(source).string();
            if (!file.is_regular_file() || part == "Highscore.txt" || part == "Level/Status")
                continue;
            EXPECT_TRUE(fileContent(file.path()) == fileContent(installation.data() / game / part)) << part;
        }
    }
    // The font with its licence, and a copyright file that names that licence; no saves, and
    // the icons only in the icon theme: beside the data only links to the ones the windows show.
    EXPECT_TRUE(fs::is_regular_file(installation.data() / "Fonts/sansation.ttf"));
    EXPECT_TRUE(fs::is_regular_file(installation.data() / "Fonts/LICENSE"));
    EXPECT_NE(fileContent(usr / "share/doc/spielesammlung/copyright").find("License: Apache-2.0"),
              std::string::npos);
    EXPECT_NE(fileContent(usr / "share/doc/spielesammlung/copyright").find("License: Expat"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(installation.data() / "Zeigerkunst/Highscore.txt"));
    EXPECT_FALSE(fs::exists(installation.data() / "Mauerball/Level/Status"));
    for (const auto& file : fs::directory_iterator(installation.data() / "Symbole")) {
        SCOPED_TRACE(file.path().filename().string());
        EXPECT_TRUE(file.is_symlink());
        const std::string name = file.path().filename().string();
        const std::string game = name.substr(0, name.find('-'));
        EXPECT_EQ(name, game + "-64.png");
        EXPECT_TRUE(fs::equivalent(file.path(), usr / "share/icons/hicolor/64x64/apps" /
                                                    ("de.spielesammlung." + game + ".png")));
        EXPECT_NE(std::find(games.begin(), games.end(), game), games.end());
    }
}

TEST(Installation, TheInstalledMetainfoFindsItsDesktopEntries) {
    if (!output("command -v appstreamcli").first)
        GTEST_SKIP() << "appstreamcli (appstream) is not installed";
    Installation installation;
    const auto [ok, report] =
        output("appstreamcli validate-tree --no-net '" + installation.stage().string() + "'");
    EXPECT_TRUE(ok) << report;
}

} // namespace
