#include "WindowIcon.hpp"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace kit;

namespace fs = std::filesystem;

namespace {

// Each game's icon stands beside the data folders, under the game's name and its size.
TEST(WindowIcon, LiesInTheSymbolsFolderBesideTheGamesDataFolder) {
    struct Fall {
        const char* datenordner;
        const char* symbol;
    };
    const Fall faelle[] = {
        {"../../Daten/Kartenwirt/", "../../Daten/Symbole/Kartenwirt-64.png"},
        {"../../Daten/Wabenfall/", "../../Daten/Symbole/Wabenfall-64.png"},
        {"/home/ada/.local/share/spielesammlung/Daten/Mauerball/",
         "/home/ada/.local/share/spielesammlung/Daten/Symbole/Mauerball-64.png"},
        {"Daten/Prallduell", "Daten/Symbole/Prallduell-64.png"},
        {"Zeigerkunst/", "Symbole/Zeigerkunst-64.png"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(WindowIcon::pathFor(fall.datenordner), fall.symbol) << fall.datenordner;
}

// The art the generator drew for every game, as the window gets it.
TEST(WindowIcon, LoadsEachGamesDrawnIcon) {
    for (const char* spiel : {"Kartenwirt", "Mauerball", "Wabenfall", "Prallduell", "Zeigerkunst"}) {
        const std::string pfad = std::string(TEST_SOURCE_DIR) + "/Daten/Symbole/" + spiel + "-64.png";
        sf::Image bild;
        ASSERT_TRUE(WindowIcon::load(pfad, bild)) << pfad;
        EXPECT_EQ(bild.getSize(), sf::Vector2u(64, 64)) << spiel;
    }
}

class WindowIconFile : public testing::Test {
protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "symbol-XXXXXX").string();
        ASSERT_NE(mkdtemp(muster.data()), nullptr);
        ordner = muster;
        std::ifstream ein(std::string(TEST_SOURCE_DIR) + "/Daten/Symbole/Kartenwirt-64.png",
                          std::ios::binary);
        echt.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
        ASSERT_GT(echt.size(), 200u);
    }
    void TearDown() override { fs::remove_all(ordner); }

    std::string schreiben(const std::string& name, const std::string& inhalt) const {
        const fs::path pfad = ordner / name;
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad.string();
    }

    fs::path ordner;
    std::string echt; // a real icon file's bytes
};

// Whatever lies where the icon should be, the game goes on with the desktop's default icon,
// and an image it held before stays as it was.
TEST_F(WindowIconFile, LeavesTheImageAloneForAFileThatIsNoIconOfOurs) {
    sf::Image gross;
    gross.create(300, 300, sf::Color::Red);
    ASSERT_TRUE(gross.saveToFile((ordner / "gross.png").string()));
    fs::create_directory(ordner / "ordner.png");

    struct Fall {
        const char* wie;
        std::string pfad;
    };
    const Fall faelle[] = {
        {"missing", (ordner / "fehlt.png").string()},
        {"a folder", (ordner / "ordner.png").string()},
        {"empty", schreiben("leer.png", "")},
        {"garbled", schreiben("wirr.png", std::string(5000, '\x7f'))},
        {"cut short", schreiben("kurz.png", echt.substr(0, echt.size() / 3))},
        {"a picture far larger than an icon", (ordner / "gross.png").string()},
        {"a real icon in a huge file", schreiben("riesig.png", echt + std::string(2u << 20, '\0'))},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        sf::Image bild;
        bild.create(3, 2, sf::Color::Blue);
        EXPECT_FALSE(WindowIcon::load(fall.pfad, bild));
        EXPECT_EQ(bild.getSize(), sf::Vector2u(3, 2));
        EXPECT_EQ(bild.getPixel(2, 1), sf::Color::Blue);
    }
}

TEST_F(WindowIconFile, TakesAnIconOfAnotherSmallSize) {
    sf::Image klein;
    klein.create(32, 32, sf::Color(10, 20, 30, 40));
    ASSERT_TRUE(klein.saveToFile((ordner / "klein.png").string()));
    sf::Image bild;
    ASSERT_TRUE(WindowIcon::load((ordner / "klein.png").string(), bild));
    EXPECT_EQ(bild.getSize(), sf::Vector2u(32, 32));
    EXPECT_EQ(bild.getPixel(31, 31), sf::Color(10, 20, 30, 40));
}

} // namespace
