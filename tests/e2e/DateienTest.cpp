// Every kind of file a game reads, replaced by what a careless or a malicious hand might put in
// its place: a named pipe, which used to block the game in its open for ever, beyond the reach
// of any stop signal, and a folder, which sent the sound decoder round for ever. The game shows
// its window, says on standard error which file it cannot use, and a SIGTERM ends it as its
// close box does. A held F11, whose flood of events used to keep the loop from ever asking for
// the stop signal, does not hold that end off either.
#include "GameProcess.hpp"
#include "StandingClock.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr auto FirstWindow = 30000ms; // a cold start under AddressSanitizer on a busy machine
constexpr auto Said = 30000ms;        // until the last damaged file has been tried

struct Game {
    const char* name;
    const char* title;
    // Files in Daten/ the game reads from its start on (or, the trainer, within its run), one
    // of each kind it reads.
    std::vector<const char*> files;
    // Exercises of 30 s its clocks jump through, standing in between, before it has read them
    // all: the trainer reads its tone and its list only after 30 and 90 seconds.
    int exercises;
};

const Game Games[] = {
    {"Kartenwirt",
     "Kartenwirt",
     {"Fonts/sansation.ttf", "Symbole/Kartenwirt-64.png", "Kartenwirt/Grafik/Hintergrund.png"},
     0},
    {"Mauerball",
     "Mauerball",
     {"Fonts/sansation.ttf", "Symbole/Mauerball-64.png", "Mauerball/Grafik/Ball.png",
      "Mauerball/Sound/Wand.wav", "Mauerball/Level/0.mb", "Mauerball/Level/Status"},
     0},
    {"Wabenfall",
     "Wabenfall-Battle 1.0 - Winterfest-Edition",
     {"Fonts/sansation.ttf", "Symbole/Wabenfall-64.png", "Wabenfall/Grafik/Hintergrund.png",
      "Wabenfall/Musik/Nikolaus.ogg"},
     0},
    {"Prallduell",
     "SFML-Prallduell",
     {"Fonts/sansation.ttf", "Symbole/Prallduell-64.png", "Prallduell/Grafik/Ball.png",
      "Prallduell/Sound/Dong.wav"},
     0},
    {"Zeigerkunst",
     "Zeigerkunst",
     {"Fonts/sansation.ttf", "Symbole/Zeigerkunst-64.png", "Zeigerkunst/Tuuuut.ogg",
      "Zeigerkunst/Highscore.txt"},
     3},
};

// For the test's name in CTest's list: the game's.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

class Dateien : public ::testing::TestWithParam<Game> {};

struct Damage {
    const char* what;
    void (*put)(const fs::path& file);
};

void namedPipe(const fs::path& file) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0) << file;
}
void folder(const fs::path& file) {
    fs::create_directories(file / "innen");
}

TEST_P(Dateien, ANamedPipeOrAFolderInPlaceOfEachFileIsSaidAndASigtermStillEndsTheGame) {
    const Game& g = GetParam();
    const Damage damages[] = {{"a named pipe", namedPipe}, {"a folder", folder}};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        GameProcess game(g.name);
        for (const char* file : g.files) {
            const fs::path path = fs::path(game.dataDir()) / file;
            fs::remove(path);
            damage.put(path);
        }
        StandingClock clock;
        game.start(g.exercises > 0 ? clock.options() : GameProcess::Options{});
        game.waitForWindow(g.title, FirstWindow);
        for (int exercise = 0; exercise < g.exercises; ++exercise)
            clock.advance(31.0);
        // Each file is named, by the part of its path below Daten/ at least.
        for (const char* file : g.files) {
            const bool named = GameProcess::waitUntil(
                [&] {
                    return game.log().find(fs::path(file).filename().string() + "\"") != std::string::npos;
                },
                Said, 100ms);
            EXPECT_TRUE(named) << file << " as " << damage.what << " not named\n" << game.evidence();
        }
        ASSERT_TRUE(game.running()) << game.evidence();
        const GameProcess::ExitStatus status = game.stop(10000ms);
        EXPECT_TRUE(status.success()) << status.describe() << "\n" << game.evidence();
    }
}

TEST_P(Dateien, AHeldF11DoesNotHoldOffASigterm) {
    const Game& g = GetParam();
    GameProcess game(g.name);
    game.start();
    game.waitForWindow(g.title, FirstWindow);
    game.moveMouse(20, 20);
    // F11 again and again without a pause, as fast as a held key's repeat and faster: each
    // switches between the window and the full screen, which takes longer than the next one
    // takes to come.
    const pid_t flood = ::fork();
    ASSERT_GE(flood, 0);
    if (flood == 0) {
        ::execlp("xdotool", "xdotool", "key", "--delay", "1", "--repeat", "1000000", "F11",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::this_thread::sleep_for(2s); // the flood is on
    ::kill(game.programPid(), SIGTERM);
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(10000ms);
    const bool floodStillOn = ::waitpid(flood, nullptr, WNOHANG) == 0;
    ::kill(flood, SIGKILL);
    ::waitpid(flood, nullptr, 0);
    EXPECT_TRUE(floodStillOn) << "the flood ended before the game was looked at";
    ASSERT_TRUE(status) << "still running ten seconds after SIGTERM, F11 coming all the while\n"
                        << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe() << "\n" << game.evidence();
}

// Named by the game, so that each game's label can pick its own program.
INSTANTIATE_TEST_SUITE_P(EveryGame, Dateien, ::testing::ValuesIn(Games),
                         [](const ::testing::TestParamInfo<Game>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
