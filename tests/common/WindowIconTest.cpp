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
    struct Case {
        const char* dataFolder;
        const char* symbol;
    };
    const Case cases[] = {
        {"../../Daten/Kartenwirt/", "../../Daten/Symbole/Kartenwirt-64.png"},
        {"../../Daten/Wabenfall/", "../../Daten/Symbole/Wabenfall-64.png"},
        {"/home/ada/.local/share/spielesammlung/Daten/Mauerball/",
         "/home/ada/.local/share/spielesammlung/Daten/Symbole/Mauerball-64.png"},
        {"Daten/Prallduell", "Daten/Symbole/Prallduell-64.png"},
        {"Zeigerkunst/", "Symbole/Zeigerkunst-64.png"},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(WindowIcon::pathFor(testCase.dataFolder), testCase.symbol) << testCase.dataFolder;
}

// The art the generator drew for every game, as the window gets it.
TEST(WindowIcon, LoadsEachGamesDrawnIcon) {
    for (const char* game : {"Kartenwirt", "Mauerball", "Wabenfall", "Prallduell", "Zeigerkunst"}) {
        const std::string path = std::string(TEST_SOURCE_DIR) + "/Daten/Symbole/" + game + "-64.png";
        sf::Image picture;
        ASSERT_TRUE(WindowIcon::load(path, picture)) << path;
        EXPECT_EQ(picture.getSize(), sf::Vector2u(64, 64)) << game;
    }
}

class WindowIconFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "symbol-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::ifstream in(std::string(TEST_SOURCE_DIR) + "/Daten/Symbole/Kartenwirt-64.png", std::ios::binary);
        real.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_GT(real.size(), 200u);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string write(const std::string& name, const std::string& content) const {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    fs::path folder;
    std::string real; // a real icon file's bytes
};

// Whatever lies where the icon should be, the game goes on with the desktop's default icon,
// and an image it held before stays as it was.
TEST_F(WindowIconFile, LeavesTheImageAloneForAFileThatIsNoIconOfOurs) {
    sf::Image gross;
    gross.create(300, 300, sf::Color::Red);
    ASSERT_TRUE(gross.saveToFile((folder / "gross.png").string()));
    fs::create_directory(folder / "ordner.png");

    struct Case {
        const char* how;
        std::string path;
    };
    const Case cases[] = {
        {"missing", (folder / "fehlt.png").string()},
        {"a folder", (folder / "ordner.png").string()},
        {"empty", write("leer.png", "")},
        {"garbled", write("wirr.png", std::string(5000, '\x7f'))},
        {"cut short", write("kurz.png", real.substr(0, real.size() / 3))},
        {"a picture far larger than an icon", (folder / "gross.png").string()},
        {"a real icon in a huge file", write("riesig.png", real + std::string(2u << 20, '\0'))},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.how);
        sf::Image picture;
        picture.create(3, 2, sf::Color::Blue);
        EXPECT_FALSE(WindowIcon::load(testCase.path, picture));
        EXPECT_EQ(picture.getSize(), sf::Vector2u(3, 2));
        EXPECT_EQ(picture.getPixel(2, 1), sf::Color::Blue);
    }
}

TEST_F(WindowIconFile, TakesAnIconOfAnotherSmallSize) {
    sf::Image small;
    small.create(32, 32, sf::Color(10, 20, 30, 40));
    ASSERT_TRUE(small.saveToFile((folder / "klein.png").string()));
    sf::Image picture;
    ASSERT_TRUE(WindowIcon::load((folder / "klein.png").string(), picture));
    EXPECT_EQ(picture.getSize(), sf::Vector2u(32, 32));
    EXPECT_EQ(picture.getPixel(31, 31), sf::Color(10, 20, 30, 40));
}

} // namespace
