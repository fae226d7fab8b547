// The music player on a clock that only pretends to sleep: a whole playlist passes in a
// moment, and the test sees the volume and the song at every sleep.
#include "Player.hpp"
#include "FakeWecker.hpp"
#include "Resourcemanager.hpp"

#include <SFML/Audio/SoundBuffer.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace kit;

namespace wabenfall {

using namespace std::chrono_literals;

namespace {

// A soft tone of the given length, small enough to make in a moment.
sf::SoundBuffer makeSong(float seconds) {
    const unsigned rate = 8000;
    std::vector<sf::Int16> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<sf::Int16>(3000 * std::sin(2.0 * 3.14159265 * 220.0 * i / rate));
    sf::SoundBuffer buffer;
    buffer.loadFromSamples(samples.data(), samples.size(), 1, rate);
    return buffer;
}

class Musik : public testing::Test {
protected:
    void SetUp() override { fresh(0ms); }
    // A player anew, on a clock whose every sleep wakes lateBy late.
    void fresh(Wecker::Duration lateBy) {
        player.reset();
        clock = std::make_shared<FakeWecker>(60000ms, 0ms, lateBy);
        player = std::make_unique<Player>(clock);
        clock->observer = [this](Sleep& sleep) {
            sleep.volume = player->volume();
            sleep.buffer = player->buffer();
        };
    }
    void TearDown() override { player.reset(); }

    std::vector<Sleep> upToLimit() {
        EXPECT_TRUE(clock->waitsAtLimit());
        return clock->sleeps();
    }

    std::shared_ptr<FakeWecker> clock;
    std::unique_ptr<Player> player;
};

// The index of the first sleep with this song after a sleep with another one, at index from or later.
std::size_t startsAt(const std::vector<Sleep>& sleeps, const void* song, std::size_t from) {
    for (std::size_t k = from; k < sleeps.size(); ++k)
        if (sleeps[k].buffer == song && (k == 0 || sleeps[k - 1].buffer != song))
            return k;
    return sleeps.size();
}

TEST_F(Musik, ASongFadesInOverFiveSecondsAndOutOverItsLastFive) {
    const sf::SoundBuffer first = makeSong(20.f), second = makeSong(3.f);
    player->add(first);
    player->add(second);
    player->start();
    const auto s = upToLimit();
    ASSERT_GE(s.size(), 203u);
    // Fade in: 100 sleeps of 50 ms, the volume one step higher after each.
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(s[k].duration, 50ms) << "fade-in step " << k;
        EXPECT_FLOAT_EQ(s[k].volume, static_cast<float>(k)) << "fade-in step " << k;
        EXPECT_EQ(s[k].buffer, &first);
    }
    // The middle of the song: its length less the two fades, at full volume.
    EXPECT_EQ(s[100].start, 5000ms);
    EXPECT_EQ(s[100].duration, 10000ms);
    EXPECT_FLOAT_EQ(s[100].volume, 100.f);
    // Fade out: 99 down to 0, each set before its 50 ms.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(s[101 + i].duration, 50ms) << "fade-out step " << i;
        EXPECT_FLOAT_EQ(s[101 + i].volume, static_cast<float>(99 - i)) << "fade-out step " << i;
    }
    // Four seconds of silence, then the next song from volume 0.
    EXPECT_EQ(s[201].start, 20000ms);
    EXPECT_EQ(s[201].duration, 4000ms);
    EXPECT_EQ(s[202].start, 24000ms);
    EXPECT_EQ(s[202].buffer, &second);
    EXPECT_FLOAT_EQ(s[202].volume, 0.f);
}

TEST_F(Musik, AShortSongGetsNoMiddleAndTheNextBeginsFourteenSecondsLaterThenThePlaylistWraps) {
    const sf::SoundBuffer shortSong = makeSong(3.f), after = makeSong(3.f);
    player->add(shortSong);
    player->add(after);
    player->start();
    const auto s = upToLimit();
    for (std::size_t k = 0; k < 200; ++k)
        ASSERT_EQ(s[k].duration, 50ms) << "the fades run back to back, sleep " << k;
    EXPECT_EQ(s[200].duration, 4000ms);
    const std::size_t second = startsAt(s, &after, 0);
    ASSERT_LT(second, s.size());
    EXPECT_EQ(s[second].start, 14000ms);
    // After the last song the first comes again.
    const std::size_t again = startsAt(s, &shortSong, second);
    ASSERT_LT(again, s.size());
    EXPECT_EQ(s[again].start, 28000ms);
}

TEST_F(Musik, WokenLateFromEverySleepTheFadesAndTheSongsKeepToTheirTimes) {
    // A busy machine wakes the thread 30 ms late from every sleep. Each step still ends at its
    // deadline from the song's start, so the fades take their five seconds, and the next song
    // begins late by the last sleep's 30 ms only, not by those of all 202. (Times in whole
    // milliseconds of the pretend clock.)
    constexpr long Lateness = 30;
    fresh(Wecker::Duration(Lateness));
    const sf::SoundBuffer lang = makeSong(20.f), shortSong = makeSong(3.f);
    player->add(lang);
    player->add(shortSong);
    player->start();
    const auto s = upToLimit();
    auto start = [&s](std::size_t k) {
        return static_cast<long>(s[k].start.count());
    };
    auto end = [&s](std::size_t k) {
        return static_cast<long>((s[k].start + s[k].duration).count());
    };
    ASSERT_GE(s.size(), 203u);
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(end(k), 50 * (k + 1)) << "fade-in step " << k;
        EXPECT_FLOAT_EQ(s[k].volume, static_cast<float>(k)) << "fade-in step " << k;
    }
    // At full volume until five seconds before the song's end.
    EXPECT_EQ(end(100), 15000);
    EXPECT_FLOAT_EQ(s[100].volume, 100.f);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(end(101 + i), 15000 + 50 * (i + 1)) << "fade-out step " << i;
        EXPECT_FLOAT_EQ(s[101 + i].volume, static_cast<float>(99 - i)) << "fade-out step " << i;
    }
    EXPECT_EQ(end(201), 24000) << "four seconds of silence after the song's 20";
    const std::size_t second = startsAt(s, &shortSong, 0);
    ASSERT_EQ(second, 202u);
    EXPECT_EQ(start(second), 24000 + Lateness);
    // The short one: its fades back to back, and the first song again fourteen seconds after
    // it began.
    const std::size_t again = startsAt(s, &lang, second);
    ASSERT_EQ(again, second + 201);
    EXPECT_EQ(end(second + 99), start(second) + 5000);
    EXPECT_EQ(end(second + 199), start(second) + 10000);
    EXPECT_EQ(start(again), start(second) + 14000 + Lateness);
}

TEST_F(Musik, AnEmptyPlaylistPlaysNothing) {
    player->start();
    player->stop();
    EXPECT_TRUE(clock->sleeps().empty());
    EXPECT_EQ(player->status(), sf::SoundSource::Stopped);
}

TEST_F(Musik, StopInTheMiddleOfAFadeSilencesAndEndsTheThreadAtOnce) {
    const sf::SoundBuffer song = makeSong(20.f);
    player->add(song);
    clock->limit(2500ms);
    player->start();
    ASSERT_TRUE(clock->waitsAtLimit());
    EXPECT_EQ(player->status(), sf::SoundSource::Playing);
    player->stop();
    EXPECT_FALSE(player->playing());
    EXPECT_EQ(player->status(), sf::SoundSource::Stopped);
    // The thread is gone: even with all the time in the world it sleeps no more.
    const std::size_t sleepsBefore = clock->sleeps().size();
    clock->limit(600000ms);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(clock->sleeps().size(), sleepsBefore);
}

TEST_F(Musik, StopAndStartInQuickSuccessionGiveOneLoopFromTheFirstSong) {
    const sf::SoundBuffer first = makeSong(20.f), second = makeSong(20.f);
    player->add(first);
    player->add(second);
    clock->limit(30000ms); // parks in the second song
    player->start();
    auto before = upToLimit();
    ASSERT_EQ(before.back().buffer, &second);
    player->stop();
    player->start();
    // Plenty of time for a second loop, had one survived.
    clock->limit(120000ms);
    const auto all = upToLimit();
    ASSERT_GT(all.size(), before.size());
    const auto thread = all[before.size()].thread;
    EXPECT_EQ(all[before.size()].buffer, &first) << "a new start begins with the first song";
    EXPECT_FLOAT_EQ(all[before.size()].volume, 0.f);
    for (std::size_t k = before.size() + 1; k < all.size(); ++k) {
        EXPECT_EQ(all[k].thread, thread) << "sleep " << k << " comes from another loop";
        EXPECT_EQ(all[k].start, all[k - 1].start + all[k - 1].duration) << "sleep " << k;
    }
}

TEST_F(Musik, AHeldBackPlayerTakesItsFirstSongOnlyOnceLetGo) {
    const sf::SoundBuffer song = makeSong(20.f);
    player->add(song);
    player->holdBack();
    player->start();
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(clock->sleeps().empty());
    EXPECT_EQ(player->buffer(), nullptr);
    player->release();
    const auto s = upToLimit();
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0].buffer, &song);
    EXPECT_EQ(s[0].start, 0ms);
}

TEST_F(Musik, AHeldBackPlayerStillStopsAtOnce) {
    player->add(makeSong(3.f));
    player->holdBack();
    player->start();
    player->stop();
    EXPECT_FALSE(player->playing());
    EXPECT_TRUE(clock->sleeps().empty());
}

TEST_F(Musik, TheMusicThreadStandsBackBehindTheDrawingThreadForTheProcessor) {
    // Decoding the next song must not take its time from the frames: the music thread runs at
    // a niceness above the thread that started it, whatever that one's was.
    const auto thisThread = static_cast<id_t>(syscall(SYS_gettid));
    const int own = getpriority(PRIO_PROCESS, thisThread);
    std::vector<int> atSleep;
    clock->observer = [&](Sleep&) {
        atSleep.push_back(getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))));
    };
    static const sf::SoundBuffer song = makeSong(12.f);
    player->add(song);
    clock->limit(1000ms);
    player->start();
    ASSERT_TRUE(clock->waitsAtLimit());
    player->stop();
    ASSERT_FALSE(atSleep.empty());
    for (const int nice : atSleep)
        EXPECT_GT(nice, own);
    EXPECT_EQ(getpriority(PRIO_PROCESS, thisThread), own) << "the starting thread keeps its own";
}

TEST_F(Musik, ASongGivenByItsPathIsDecodedThroughTheCacheWhenItsTurnComes) {
    // A 12-second stand-in in a folder of the test's own, reached from the data folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("wabenfall-lied-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(makeSong(12.f).saveToFile((folder / "Probe.wav").string()));
    std::string path;
    for (int i = 0; i < 40; ++i)
        path += "../";
    path += (folder / "Probe.wav").string().substr(1);

    player->add(path);
    clock->limit(20000ms);
    player->start();
    const auto s = upToLimit();
    const sf::SoundBuffer& inCache = resources().get<sf::SoundBuffer>(path);
    EXPECT_NEAR(inCache.getDuration().asSeconds(), 12.f, 0.01f);
    ASSERT_GT(s.size(), 100u);
    EXPECT_EQ(s[0].buffer, &inCache);
    EXPECT_EQ(s[100].duration, 2000ms); // 12 s less the two fades
    player->stop();
    std::filesystem::remove_all(folder);
}

} // namespace

} // namespace wabenfall
