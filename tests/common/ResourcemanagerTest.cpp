#include "Utf8.hpp"
#include "Resourcemanager.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <future>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A data folder of our own with one picture and one sound, so the cache has something real to load.
class ResourcemanagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("resourcemanager-" + std::to_string(::getpid()));
        fs::create_directories(folder / "Grafik");
        fs::create_directories(folder / "Sound");
        sf::Image image;
        image.create(4, 3, sf::Color::Red);
        ASSERT_TRUE(image.saveToFile((folder / "Grafik" / "Rot.png").string()));
        // Written without a sound buffer, which would open the audio device before any cache.
        std::vector<sf::Int16> samples(441, 1000);
        sf::OutputSoundFile sound;
        ASSERT_TRUE(sound.openFromFile((folder / "Sound" / "Ton.wav").string(), 44100, 1));
        sound.write(samples.data(), samples.size());
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string base() const { return folder.string() + "/"; }

    fs::path folder;
};

TEST_F(ResourcemanagerTest, LoadsEachKindAndHandsOutTheSameObjectForOnePath) {
    Resourcemanager cache(base());
    sf::Texture& texture = cache.get<sf::Texture>("Grafik/Rot.png");
    EXPECT_EQ(texture.getSize(), sf::Vector2u(4, 3));
    EXPECT_EQ(&texture, &cache.get<sf::Texture>(std::string("Grafik/Rot.png")));

    sf::SoundBuffer& sound = cache.get<sf::SoundBuffer>("Sound/Ton.wav");
    EXPECT_EQ(sound.getSampleCount(), 441u);
    EXPECT_EQ(&sound, &cache.get<sf::SoundBuffer>("Sound/Ton.wav"));
}

TEST_F(ResourcemanagerTest, ResourcesKeepTheirAddressWhileManyOthersArrive) {
    Resourcemanager cache(base());
    sf::Texture* first = &cache.get<sf::Texture>("Grafik/Rot.png");
    for (int i = 0; i < 200; ++i)
        cache.get<sf::SoundBuffer>("Sound/fehlt-" + std::to_string(i) + ".wav");
    EXPECT_EQ(first, &cache.get<sf::Texture>("Grafik/Rot.png"));
    EXPECT_EQ(first->getSize(), sf::Vector2u(4, 3));
}

TEST_F(ResourcemanagerTest, AMissingFileGivesAnEmptyObjectAndIsReportedOnceWithItsFullPath) {
    Resourcemanager cache(base());
    testing::internal::CaptureStderr();
    sf::Texture& missing = cache.get<sf::Texture>("Grafik/Fehlt.png");
    sf::Texture& again = cache.get<sf::Texture>("Grafik/Fehlt.png");
    sf::SoundBuffer& silent = cache.get<sf::SoundBuffer>("Sound/Fehlt.ogg");
    sf::Font& noFont = cache.get<sf::Font>("Fehlt.ttf");
    const std::string report = testing::internal::GetCapturedStderr();

    EXPECT_EQ(&missing, &again);
    EXPECT_EQ(missing.getSize(), sf::Vector2u(0, 0));
    EXPECT_EQ(silent.getSampleCount(), 0u);
    EXPECT_EQ(noFont.getInfo().family, "");

    const std::string texturePath = base() + "Grafik/Fehlt.png";
    const auto firstMention = report.find(texturePath);
    ASSERT_NE(firstMention, std::string::npos) << report;
    // SFML names the file in its own words too; our report stands once, on a line of its own.
    const std::string ourLine = "Resourcemanager: cannot load \"" + texturePath + "\"";
    const auto ours = report.find(ourLine);
    ASSERT_NE(ours, std::string::npos) << report;
    EXPECT_EQ(report.find(ourLine, ours + 1), std::string::npos) << report;
    EXPECT_NE(report.find(base() + "Sound/Fehlt.ogg"), std::string::npos) << report;
    EXPECT_NE(report.find(base() + "Fehlt.ttf"), std::string::npos) << report;
}

TEST_F(ResourcemanagerTest, ThreadsAskingForTheSamePathsGetTheSameObjects) {
    Resourcemanager cache(base());
    constexpr int Threads = 8;
    std::vector<sf::Texture*> textures(Threads);
    std::vector<sf::SoundBuffer*> sounds(Threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < Threads; ++i)
        workers.emplace_back([&, i] {
            textures[i] = &cache.get<sf::Texture>("Grafik/Rot.png");
            sounds[i] = &cache.get<sf::SoundBuffer>("Sound/Ton.wav");
        });
    for (auto& worker : workers)
        worker.join();
    for (int i = 0; i < Threads; ++i) {
        EXPECT_EQ(textures[i], textures[0]);
        EXPECT_EQ(sounds[i], sounds[0]);
    }
    EXPECT_EQ(textures[0]->getSize(), sf::Vector2u(4, 3));
}

TEST_F(ResourcemanagerTest, ALongLoadHoldsUpOnlyThoseWhoAskForTheSameFile) {
    // A file that takes as long to read as the test likes: a named pipe, read to its end only
    // when the test closes its writing side.
    const fs::path slow = folder / "Sound" / "Lang.wav";
    ASSERT_EQ(::mkfifo(slow.c_str(), 0600), 0);
    Resourcemanager cache(base());
    testing::internal::CaptureStderr();
    auto first = std::async(std::launch::async, [&] { return &cache.get<sf::SoundBuffer>("Sound/Lang.wav"); });
    // The writing side opens once the load has opened the pipe for reading.
    int writer = -1;
    for (int i = 0; i < 500 && writer < 0; ++i) {
        writer = ::open(slow.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GE(writer, 0) << "the load never opened the file";

    auto picture = std::async(std::launch::async, [&] { return &cache.get<sf::Texture>("Grafik/Rot.png"); });
    auto same = std::async(std::launch::async, [&] { return &cache.get<sf::SoundBuffer>("Sound/Lang.wav"); });
    const bool pictureCame = picture.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    const bool sameCameEarly = same.wait_for(std::chrono::milliseconds(300)) == std::future_status::ready;
    ::close(writer); // the end of the file: the load finds no sound in it and ends
    EXPECT_TRUE(pictureCame) << "the picture waited for the other file";
    EXPECT_FALSE(sameCameEarly) << "the same file was handed out before it was loaded";
    EXPECT_EQ(picture.get()->getSize(), sf::Vector2u(4, 3));
    sf::SoundBuffer* loaded = first.get();
    EXPECT_EQ(same.get(), loaded);
    EXPECT_EQ(loaded->getSampleCount(), 0u);
    const std::string report = testing::internal::GetCapturedStderr();
    const std::string ourLine = "Resourcemanager: cannot load \"" + base() + "Sound/Lang.wav\"";
    const auto ours = report.find(ourLine);
    ASSERT_NE(ours, std::string::npos) << report;
    EXPECT_EQ(report.find(ourLine, ours + 1), std::string::npos) << "reported once\n" << report;
}

TEST(ProgramCache, TheAccessorBuildsOneCacheWhoseFontHasTheGermanLetters) {
    Resourcemanager& cache = resources();
    EXPECT_EQ(&cache, &resources());
    sf::Font& font = cache.get<sf::Font>("../Fonts/sansation.ttf");
    ASSERT_NE(font.getInfo().family, "") << "font missing under " << cache.baseDirectory();
    for (sf::Uint32 letter : utf8("äöüÄÖÜß").toUtf32())
        EXPECT_GT(font.getGlyph(letter, 30, false).advance, 0.f) << "letter U+" << std::hex << letter;
}

} // namespace
