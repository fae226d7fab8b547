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

const char* const Spiele[] = {"Kartenwirt", "Mauerball", "Wabenfall", "Prallduell", "Zeigerkunst"};
const unsigned Groessen[] = {48, 64, 128, 256};

// The games this build has made; the others join the install when they are built.
std::vector<std::string> gebauteSpiele() {
    std::vector<std::string> gebaut;
    for (const char* spiel : Spiele)
        if (fs::exists(fs::path(TEST_BIN_DIR) / spiel))
            gebaut.push_back(spiel);
    return gebaut;
}

std::string klein(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string grossgeschrieben(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool beginntMit(const std::string& text, const std::string& anfang) {
    return text.compare(0, anfang.size(), anfang) == 0;
}

TEST(Installation, PutsEachKindOfFileInItsOwnPlaceAndNothingElsewhere) {
    Installation installation;
    const fs::path usr = installation.usr();
    const char* const erlaubt[] = {"games/",
                                   "lib/games/spielesammlung/",
                                   "share/games/spielesammlung/",
                                   "share/applications/",
                                   "share/metainfo/",
                                   "share/icons/hicolor/",
                                   "share/doc/spielesammlung/",
                                   "share/man/man6/",
                                   "share/man/de/man6/"};
    for (const auto& datei : fs::recursive_directory_iterator(installation.stufe())) {
        if (datei.is_directory())
            continue;
        const std::string teil = datei.path().lexically_relative(installation.stufe()).string();
        EXPECT_TRUE(std::any_of(std::begin(erlaubt), std::end(erlaubt),
                                [&](const char* ort) { return beginntMit(teil, std::string("usr/") + ort); }))
            << teil << " lies outside the collection's places";
    }

    const std::vector<std::string> spiele = gebauteSpiele();
    ASSERT_FALSE(spiele.empty());
    for (const std::string& spiel : spiele) {
        SCOPED_TRACE(spiel);
        const fs::path starter = usr / "games" / klein(spiel);
        EXPECT_EQ(access(starter.c_str(), X_OK), 0) << "no launcher " << starter;
        EXPECT_EQ(access((usr / "lib/games/spielesammlung" / spiel).c_str(), X_OK), 0) << "no program";
        EXPECT_FALSE(fs::exists(usr / "games" / spiel)) << "the program itself lies beside the launchers";

        const std::string id = "de.spielesammlung." + spiel;
        const std::string desktop = dateiInhalt(usr / "share/applications" / (id + ".desktop"));
        EXPECT_EQ(desktopEintrag(desktop, "Exec"), klein(spiel));
        EXPECT_EQ(desktopEintrag(desktop, "Icon"), id);
        EXPECT_TRUE(fs::is_regular_file(usr / "share/metainfo" / (id + ".metainfo.xml")));
        EXPECT_NE(dateiInhalt(usr / "share/metainfo" / (id + ".metainfo.xml")).find("<project_license>MIT<"),
                  std::string::npos);
        // Its manual page in section 6, in English and in German.
        for (const char* ordner : {"share/man/man6", "share/man/de/man6"}) {
            const std::string seite = dateiInhalt(usr / ordner / (klein(spiel) + ".6"));
            EXPECT_EQ(seite.find(".TH " + grossgeschrieben(spiel) + " 6 "), seite.find(".TH ")) << ordner;
            EXPECT_NE(seite.find(".TH "), std::string::npos) << ordner;
        }
        for (unsigned groesse : Groessen) {
            const std::string ordner = std::to_string(groesse) + "x" + std::to_string(groesse);
            sf::Image symbol;
            ASSERT_TRUE(
                symbol.loadFromFile((usr / "share/icons/hicolor" / ordner / "apps" / (id + ".png")).string()))
                << ordner;
            EXPECT_EQ(symbol.getSize(), sf::Vector2u(groesse, groesse)) << ordner;
        }
        // The scalable icon under the same name, the one the generator drew.
        const fs::path svg = usr / "share/icons/hicolor/scalable/apps" / (id + ".svg");
        ASSERT_TRUE(fs::is_regular_file(svg)) << svg;
        EXPECT_TRUE(dateiInhalt(svg) ==
                    dateiInhalt(fs::path(TEST_SOURCE_DIR) / "Daten/Symbole" / (spiel + ".svg")));
        // The game's data, file for file as in the checkout.
        const fs::path quelle = fs::path(TEST_SOURCE_DIR) / "Daten" / spiel;
        for (const auto& datei : fs::recursive_directory_iterator(quelle)) {
            const std::string teil = datei.path().lexically_relative(quelle).string();
            if (!datei.is_regular_file() || teil == "Highscore.txt" || teil == "Level/Status")
                continue;
            EXPECT_TRUE(dateiInhalt(datei.path()) == dateiInhalt(installation.daten() / spiel / teil))
                << teil;
        }
    }
    // The font with its licence, and a copyright file that names that licence; no saves, and
    // the icons only in the icon theme: beside the data only links to the ones the windows show.
    EXPECT_TRUE(fs::is_regular_file(installation.daten() / "Fonts/sansation.ttf"));
    EXPECT_TRUE(fs::is_regular_file(installation.daten() / "Fonts/LICENSE"));
    EXPECT_NE(dateiInhalt(usr / "share/doc/spielesammlung/copyright").find("License: Apache-2.0"),
              std::string::npos);
    EXPECT_NE(dateiInhalt(usr / "share/doc/spielesammlung/copyright").find("License: Expat"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(installation.daten() / "Zeigerkunst/Highscore.txt"));
    EXPECT_FALSE(fs::exists(installation.daten() / "Mauerball/Level/Status"));
    for (const auto& datei : fs::directory_iterator(installation.daten() / "Symbole")) {
        SCOPED_TRACE(datei.path().filename().string());
        EXPECT_TRUE(datei.is_symlink());
        const std::string name = datei.path().filename().string();
        const std::string spiel = name.substr(0, name.find('-'));
        EXPECT_EQ(name, spiel + "-64.png");
        EXPECT_TRUE(fs::equivalent(datei.path(), usr / "share/icons/hicolor/64x64/apps" /
                                                     ("de.spielesammlung." + spiel + ".png")));
        EXPECT_NE(std::find(spiele.begin(), spiele.end(), spiel), spiele.end());
    }
}

TEST(Installation, TheInstalledMetainfoFindsItsDesktopEntries) {
    if (!ausgabe("command -v appstreamcli").first)
        GTEST_SKIP() << "appstreamcli (appstream) is not installed";
    Installation installation;
    const auto [gut, bericht] =
        ausgabe("appstreamcli validate-tree --no-net '" + installation.stufe().string() + "'");
    EXPECT_TRUE(gut) << bericht;
}

} // namespace
