// The music player on a clock that only pretends to sleep: a whole playlist passes in a
// moment, and the test sees the volume and the song at every sleep.
#include "Player.hpp"
#include "Resourcemanager.hpp"
#include "Scheinwecker.hpp"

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
sf::SoundBuffer lied(float sekunden) {
    const unsigned rate = 8000;
    std::vector<sf::Int16> proben(static_cast<std::size_t>(sekunden * rate));
    for (std::size_t i = 0; i < proben.size(); ++i)
        proben[i] = static_cast<sf::Int16>(3000 * std::sin(2.0 * 3.14159265 * 220.0 * i / rate));
    sf::SoundBuffer puffer;
    puffer.loadFromSamples(proben.data(), proben.size(), 1, rate);
    return puffer;
}

class Musik : public testing::Test {
protected:
    void SetUp() override { neu(0ms); }
    // A player anew, on a clock whose every sleep wakes verschlafen late.
    void neu(Wecker::Duration verschlafen) {
        player.reset();
        wecker = std::make_shared<Scheinwecker>(60000ms, 0ms, verschlafen);
        player = std::make_unique<Player>(wecker);
        wecker->beobachter = [this](Schlaf& schlaf) {
            schlaf.lautstaerke = player->volume();
            schlaf.puffer = player->buffer();
        };
    }
    void TearDown() override { player.reset(); }

    std::vector<Schlaf> bisZurGrenze() {
        EXPECT_TRUE(wecker->wartetAnGrenze());
        return wecker->schlaefe();
    }

    std::shared_ptr<Scheinwecker> wecker;
    std::unique_ptr<Player> player;
};

// The index of the first sleep with this song after a sleep with another one, from index ab.
std::size_t beginntBei(const std::vector<Schlaf>& schlaefe, const void* song, std::size_t ab) {
    for (std::size_t k = ab; k < schlaefe.size(); ++k)
        if (schlaefe[k].puffer == song && (k == 0 || schlaefe[k - 1].puffer != song))
            return k;
    return schlaefe.size();
}

TEST_F(Musik, ASongFadesInOverFiveSecondsAndOutOverItsLastFive) {
    const sf::SoundBuffer erstes = lied(20.f), zweites = lied(3.f);
    player->add(erstes);
    player->add(zweites);
    player->start();
    const auto s = bisZurGrenze();
    ASSERT_GE(s.size(), 203u);
    // Fade in: 100 sleeps of 50 ms, the volume one step higher after each.
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(s[k].dauer, 50ms) << "fade-in step " << k;
        EXPECT_FLOAT_EQ(s[k].lautstaerke, static_cast<float>(k)) << "fade-in step " << k;
        EXPECT_EQ(s[k].puffer, &erstes);
    }
    // The middle of the song: its length less the two fades, at full volume.
    EXPECT_EQ(s[100].beginn, 5000ms);
    EXPECT_EQ(s[100].dauer, 10000ms);
    EXPECT_FLOAT_EQ(s[100].lautstaerke, 100.f);
    // Fade out: 99 down to 0, each set before its 50 ms.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(s[101 + i].dauer, 50ms) << "fade-out step " << i;
        EXPECT_FLOAT_EQ(s[101 + i].lautstaerke, static_cast<float>(99 - i)) << "fade-out step " << i;
    }
    // Four seconds of silence, then the next song from volume 0.
    EXPECT_EQ(s[201].beginn, 20000ms);
    EXPECT_EQ(s[201].dauer, 4000ms);
    EXPECT_EQ(s[202].beginn, 24000ms);
    EXPECT_EQ(s[202].puffer, &zweites);
    EXPECT_FLOAT_EQ(s[202].lautstaerke, 0.f);
}

TEST_F(Musik, AShortSongGetsNoMiddleAndTheNextBeginsFourteenSecondsLaterThenThePlaylistWraps) {
    const sf::SoundBuffer kurz = lied(3.f), danach = lied(3.f);
    player->add(kurz);
    player->add(danach);
    player->start();
    const auto s = bisZurGrenze();
    for (std::size_t k = 0; k < 200; ++k)
        ASSERT_EQ(s[k].dauer, 50ms) << "the fades run back to back, sleep " << k;
    EXPECT_EQ(s[200].dauer, 4000ms);
    const std::size_t zweites = beginntBei(s, &danach, 0);
    ASSERT_LT(zweites, s.size());
    EXPECT_EQ(s[zweites].beginn, 14000ms);
    // After the last song the first comes again.
    const std::size_t wieder = beginntBei(s, &kurz, zweites);
    ASSERT_LT(wieder, s.size());
    EXPECT_EQ(s[wieder].beginn, 28000ms);
}

TEST_F(Musik, WokenLateFromEverySleepTheFadesAndTheSongsKeepToTheirTimes) {
    // A busy machine wakes the thread 30 ms late from every sleep. Each step still ends at its
    // deadline from the song's start, so the fades take their five seconds, and the next song
    // begins late by the last sleep's 30 ms only, not by those of all 202. (Times in whole
    // milliseconds of the pretend clock.)
    constexpr long Spaet = 30;
    neu(Wecker::Duration(Spaet));
    const sf::SoundBuffer lang = lied(20.f), kurz = lied(3.f);
    player->add(lang);
    player->add(kurz);
    player->start();
    const auto s = bisZurGrenze();
    auto beginn = [&s](std::size_t k) {
        return static_cast<long>(s[k].beginn.count());
    };
    auto ende = [&s](std::size_t k) {
        return static_cast<long>((s[k].beginn + s[k].dauer).count());
    };
    ASSERT_GE(s.size(), 203u);
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(ende(k), 50 * (k + 1)) << "fade-in step " << k;
        EXPECT_FLOAT_EQ(s[k].lautstaerke, static_cast<float>(k)) << "fade-in step " << k;
    }
    // At full volume until five seconds before the song's end.
    EXPECT_EQ(ende(100), 15000);
    EXPECT_FLOAT_EQ(s[100].lautstaerke, 100.f);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ende(101 + i), 15000 + 50 * (i + 1)) << "fade-out step " << i;
        EXPECT_FLOAT_EQ(s[101 + i].lautstaerke, static_cast<float>(99 - i)) << "fade-out step " << i;
    }
    EXPECT_EQ(ende(201), 24000) << "four seconds of silence after the song's 20";
    const std::size_t zweites = beginntBei(s, &kurz, 0);
    ASSERT_EQ(zweites, 202u);
    EXPECT_EQ(beginn(zweites), 24000 + Spaet);
    // The short one: its fades back to back, and the first song again fourteen seconds after
    // it began.
    const std::size_t wieder = beginntBei(s, &lang, zweites);
    ASSERT_EQ(wieder, zweites + 201);
    EXPECT_EQ(ende(zweites + 99), beginn(zweites) + 5000);
    EXPECT_EQ(ende(zweites + 199), beginn(zweites) + 10000);
    EXPECT_EQ(beginn(wieder), beginn(zweites) + 14000 + Spaet);
}

TEST_F(Musik, AnEmptyPlaylistPlaysNothing) {
    player->start();
    player->stop();
    EXPECT_TRUE(wecker->schlaefe().empty());
    EXPECT_EQ(player->status(), sf::SoundSource::Stopped);
}

TEST_F(Musik, StopInTheMiddleOfAFadeSilencesAndEndsTheThreadAtOnce) {
    const sf::SoundBuffer song = lied(20.f);
    player->add(song);
    wecker->grenze(2500ms);
    player->start();
    ASSERT_TRUE(wecker->wartetAnGrenze());
    EXPECT_EQ(player->status(), sf::SoundSource::Playing);
    player->stop();
    EXPECT_FALSE(player->playing());
    EXPECT_EQ(player->status(), sf::SoundSource::Stopped);
    // The thread is gone: even with all the time in the world it sleeps no more.
    const std::size_t bisher = wecker->schlaefe().size();
    wecker->grenze(600000ms);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(wecker->schlaefe().size(), bisher);
}

TEST_F(Musik, StopAndStartInQuickSuccessionGiveOneLoopFromTheFirstSong) {
    const sf::SoundBuffer erstes = lied(20.f), zweites = lied(20.f);
    player->add(erstes);
    player->add(zweites);
    wecker->grenze(30000ms); // parks in the second song
    player->start();
    auto vorher = bisZurGrenze();
    ASSERT_EQ(vorher.back().puffer, &zweites);
    player->stop();
    player->start();
    // Plenty of time for a second loop, had one survived.
    wecker->grenze(120000ms);
    const auto alle = bisZurGrenze();
    ASSERT_GT(alle.size(), vorher.size());
    const auto faden = alle[vorher.size()].faden;
    EXPECT_EQ(alle[vorher.size()].puffer, &erstes) << "a new start begins with the first song";
    EXPECT_FLOAT_EQ(alle[vorher.size()].lautstaerke, 0.f);
    for (std::size_t k = vorher.size() + 1; k < alle.size(); ++k) {
        EXPECT_EQ(alle[k].faden, faden) << "sleep " << k << " comes from another loop";
        EXPECT_EQ(alle[k].beginn, alle[k - 1].beginn + alle[k - 1].dauer) << "sleep " << k;
    }
}

TEST_F(Musik, AHeldBackPlayerTakesItsFirstSongOnlyOnceLetGo) {
    const sf::SoundBuffer song = lied(20.f);
    player->add(song);
    player->holdBack();
    player->start();
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(wecker->schlaefe().empty());
    EXPECT_EQ(player->buffer(), nullptr);
    player->release();
    const auto s = bisZurGrenze();
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0].puffer, &song);
    EXPECT_EQ(s[0].beginn, 0ms);
}

TEST_F(Musik, AHeldBackPlayerStillStopsAtOnce) {
    player->add(lied(3.f));
    player->holdBack();
    player->start();
    player->stop();
    EXPECT_FALSE(player->playing());
    EXPECT_TRUE(wecker->schlaefe().empty());
}

TEST_F(Musik, TheMusicThreadStandsBackBehindTheDrawingThreadForTheProcessor) {
    // Decoding the next song must not take its time from the frames: the music thread runs at
    // a niceness above the thread that started it, whatever that one's was.
    const auto hier = static_cast<id_t>(syscall(SYS_gettid));
    const int eigene = getpriority(PRIO_PROCESS, hier);
    std::vector<int> beiSchlaf;
    wecker->beobachter = [&](Schlaf&) {
        beiSchlaf.push_back(getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))));
    };
    static const sf::SoundBuffer song = lied(12.f);
    player->add(song);
    wecker->grenze(1000ms);
    player->start();
    ASSERT_TRUE(wecker->wartetAnGrenze());
    player->stop();
    ASSERT_FALSE(beiSchlaf.empty());
    for (const int nice : beiSchlaf)
        EXPECT_GT(nice, eigene);
    EXPECT_EQ(getpriority(PRIO_PROCESS, hier), eigene) << "the starting thread keeps its own";
}

TEST_F(Musik, ASongGivenByItsPathIsDecodedThroughTheCacheWhenItsTurnComes) {
    // A 12-second stand-in in a folder of the test's own, reached from the data folder.
    const auto ordner =
        std::filesystem::temp_directory_path() / ("wabenfall-lied-" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    ASSERT_TRUE(lied(12.f).saveToFile((ordner / "Probe.wav").string()));
    std::string pfad;
    for (int i = 0; i < 40; ++i)
        pfad += "../";
    pfad += (ordner / "Probe.wav").string().substr(1);

    player->add(pfad);
    wecker->grenze(20000ms);
    player->start();
    const auto s = bisZurGrenze();
    const sf::SoundBuffer& imCache = resources().get<sf::SoundBuffer>(pfad);
    EXPECT_NEAR(imCache.getDuration().asSeconds(), 12.f, 0.01f);
    ASSERT_GT(s.size(), 100u);
    EXPECT_EQ(s[0].puffer, &imCache);
    EXPECT_EQ(s[100].dauer, 2000ms); // 12 s less the two fades
    player->stop();
    std::filesystem::remove_all(ordner);
}

} // namespace

} // namespace wabenfall
