#include "Resourcemanager.hpp"
#include "StopSignal.hpp"
#include "Utf8.hpp"

#include <SFML/Audio/SoundFileFactory.hpp>
#include <SFML/Audio/SoundFileReader.hpp>

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/System/InputStream.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace kit;

namespace fs = std::filesystem;

namespace {

// A sound format of the test's own, whose decoding goes on only when the test lets it: an
// five minutes of silence, a second a read.
class Gated : public sf::SoundFileReader {
public:
    static constexpr const char* Magic = "GATED-SOUND";
    static constexpr unsigned Rate = 8000;

    static inline std::promise<void> opened;
    static inline std::promise<void> gate;
    static inline std::shared_future<void> gateOpen;
    static inline std::atomic<int> reads{0};
    static inline bool stopAfterFirst = false;

    static void reset() {
        opened = std::promise<void>();
        gate = std::promise<void>();
        gateOpen = gate.get_future().share();
        reads = 0;
        stopAfterFirst = false;
    }
    static void open() { gate.set_value(); }

    static bool check(sf::InputStream& stream) {
        char head[11] = {};
        return stream.read(head, sizeof head) == sizeof head && std::memcmp(head, Magic, sizeof head) == 0;
    }
    bool open(sf::InputStream&, Info& info) override {
        info.channelCount = 1;
        info.sampleRate = Rate;
        info.sampleCount = sf::Uint64(Rate) * 300;
        return true;
    }
    void seek(sf::Uint64) override {}
    sf::Uint64 read(sf::Int16* samples, sf::Uint64 maxCount) override {
        if (reads++ == 0)
            opened.set_value();
        gateOpen.wait();
        if (stopAfterFirst) {
            std::raise(SIGTERM);
        } else {
            return 0; // cut short: the load fails
        }
        const sf::Uint64 count = std::min<sf::Uint64>(maxCount, Rate);
        std::fill(samples, samples + count, sf::Int16(0));
        return count;
    }
};

const bool gatedKnown = (sf::SoundFileFactory::registerReader<Gated>(), true);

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
    // A sound that takes as long to decode as the test likes: its decoder waits for the gate.
    std::ofstream(folder / "Sound" / "Lang.wav", std::ios::binary) << Gated::Magic;
    Gated::reset();
    Resourcemanager cache(base());
    testing::internal::CaptureStderr();
    auto first =
        std::async(std::launch::async, [&] { return &cache.get<sf::SoundBuffer>("Sound/Lang.wav"); });
    ASSERT_EQ(Gated::opened.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready)
        << "the load never reached the decoder";

    auto picture = std::async(std::launch::async, [&] { return &cache.get<sf::Texture>("Grafik/Rot.png"); });
    auto same = std::async(std::launch::async, [&] { return &cache.get<sf::SoundBuffer>("Sound/Lang.wav"); });
    const bool pictureCame = picture.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    const bool sameCameEarly = same.wait_for(std::chrono::milliseconds(300)) == std::future_status::ready;
    Gated::open(); // the decoder goes on, finds the sound cut short, and the load ends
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

TEST_F(ResourcemanagerTest, AStopSignalEndsALongDecodingAtOnce) {
    // A song of five minutes, one second of which the decoder gives each time it is
    // asked; the signal comes while the first one is decoded.
    std::ofstream(folder / "Sound" / "Lang.wav", std::ios::binary) << Gated::Magic;
    Gated::reset();
    Gated::open();
    Gated::stopAfterFirst = true;
    StopSignal::install();
    StopSignal::forget();
    Resourcemanager cache(base());
    testing::internal::CaptureStderr();
    sf::SoundBuffer& song = cache.get<sf::SoundBuffer>("Sound/Lang.wav");
    const std::string report = testing::internal::GetCapturedStderr();
    StopSignal::forget();
    EXPECT_EQ(song.getSampleCount(), 0u);
    EXPECT_LE(Gated::reads.load(), 2) << "the decoder went on after the signal";
    EXPECT_NE(report.find(base() + "Sound/Lang.wav"), std::string::npos) << report;
}

// What may lie in a file's place: a named pipe, a folder, or a good file of its kind with
// nothing after it but beyond the largest file of its kind.
void namedPipe(const fs::path& file, const fs::path&, std::uintmax_t) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
}
void folderInstead(const fs::path& file, const fs::path&, std::uintmax_t) {
    fs::create_directories(file / "innen");
}
void paddedPast(const fs::path& file, const fs::path& good, std::uintmax_t largest) {
    fs::copy_file(good, file);
    fs::resize_file(file, largest + 1);
}

struct Kind {
    const char* file;       // in the data folder
    fs::path good;          // a good file of that kind
    std::uintmax_t largest; // the bound
    bool (*loadsEmpty)(Resourcemanager&, const std::string&);
};

template <typename T> bool emptyOf(const T& resource);
template <> bool emptyOf(const sf::Font& font) {
    return font.getInfo().family.empty();
}
template <> bool emptyOf(const sf::Texture& texture) {
    return texture.getSize() == sf::Vector2u(0, 0);
}
template <> bool emptyOf(const sf::SoundBuffer& sound) {
    return sound.getSampleCount() == 0;
}
template <typename T> bool loadsEmpty(Resourcemanager& cache, const std::string& file) {
    return emptyOf(cache.get<T>(file));
}

// Loads on a thread of its own, so that a load that never comes back (a named pipe used to block
// its open for ever, a folder sent SFML's sound decoder round for ever) fails the test instead
// of holding it. A pipe's open is let go by opening its other end; nothing lets the decoder
// go, so then the test program ends.
bool loadsEmptyInTime(Resourcemanager& cache, const Kind& kind, const fs::path& file) {
    std::packaged_task<bool()> load([&] { return kind.loadsEmpty(cache, kind.file); });
    std::future<bool> done = load.get_future();
    std::thread loader(std::move(load));
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << kind.file << ": the load did not come back";
        const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            std::fprintf(stderr, "%s: the load hangs for good; ending the test program\n", kind.file);
            std::_Exit(1);
        }
    }
    loader.join();
    return done.get();
}

TEST_F(ResourcemanagerTest, WhatIsNoRegularFileOrTooLargeForItsKindLoadsEmptyAtOnceAndIsSaid) {
    const fs::path font = fs::absolute("../../Daten/Fonts/sansation.ttf");
    ASSERT_TRUE(fs::is_regular_file(font)) << font;
    const Kind kinds[] = {
        {"Schrift.ttf", font, Resourcemanager::LargestFont, loadsEmpty<sf::Font>},
        {"Grafik/Bild.png", folder / "Grafik" / "Rot.png", Resourcemanager::LargestPicture,
         loadsEmpty<sf::Texture>},
        {"Sound/Klang.wav", folder / "Sound" / "Ton.wav", Resourcemanager::LargestSound,
         loadsEmpty<sf::SoundBuffer>},
    };
    struct Case {
        const char* what;
        void (*put)(const fs::path& file, const fs::path& good, std::uintmax_t largest);
        const char* why; // in the report
    };
    const Case cases[] = {
        {"a named pipe", namedPipe, "a named pipe, not a regular file"},
        {"a folder", folderInstead, "a folder, not a regular file"},
        {"a good file padded past the largest of its kind", paddedPast, "larger than"},
    };
    for (const Kind& kind : kinds)
        for (const Case& c : cases) {
            const fs::path file = folder / kind.file;
            fs::remove_all(file);
            c.put(file, kind.good, kind.largest);
            // A cache of its own for each case: the one before has the file on its shelf.
            Resourcemanager cache(base());
            testing::internal::CaptureStderr();
            const bool empty = loadsEmptyInTime(cache, kind, file);
            const std::string report = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(empty) << kind.file << " as " << c.what;
            const std::string ours = "Resourcemanager: cannot load \"" + base() + kind.file + "\" (" + c.why;
            EXPECT_NE(report.find(ours), std::string::npos) << kind.file << " as " << c.what << "\n"
                                                            << report;
            fs::remove_all(file);
        }
}

TEST_F(ResourcemanagerTest, ASoundThatLastsLongerThanTheLongestSongIsNotDecoded) {
    // Silence, eight bits at 8000 samples a second: a few megabytes that last a minute longer
    // than a song may.
    const unsigned rate = 8000;
    const std::uint32_t samples = rate * (Resourcemanager::LongestSoundSeconds + 60);
    ASSERT_LT(samples + 44u, Resourcemanager::LargestSound) << "the file itself must be small enough";
    {
        std::ofstream wav(folder / "Sound" / "Lang.wav", std::ios::binary);
        const auto word = [&](std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                wav.put(static_cast<char>((v >> (8 * i)) & 0xff));
        };
        wav << "RIFF";
        word(36 + samples, 4);
        wav << "WAVEfmt ";
        word(16, 4);
        word(1, 2);    // PCM
        word(1, 2);    // mono
        word(rate, 4); // samples a second
        word(rate, 4); // bytes a second
        word(1, 2);    // bytes a sample
        word(8, 2);    // bits a sample
        wav << "data";
        word(samples, 4);
    }
    fs::resize_file(folder / "Sound" / "Lang.wav", 44 + samples);
    Resourcemanager cache(base());
    testing::internal::CaptureStderr();
    const sf::SoundBuffer& sound = cache.get<sf::SoundBuffer>("Sound/Lang.wav");
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sound.getSampleCount(), 0u);
    EXPECT_NE(report.find("longer than"), std::string::npos) << report;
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
