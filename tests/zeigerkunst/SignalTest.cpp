// The real trainer asked to end from outside: a desktop's logout or shutdown (SIGTERM), Ctrl+C
// in a terminal (SIGINT), a terminal window closed (SIGHUP). Each ends the run as the close box
// does, with exit status 0: during an exercise the highscore file stays as it was, and on the
// end screen it keeps the list saved when the end screen began.
#include "GameProcess.hpp"
#include "StandingClock.hpp"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>

namespace zeigerkunst {

using namespace std::chrono_literals;

namespace {

const char* const File = "Zeigerkunst/Highscore.txt";
// Written by hand, so a rewrite by the program would not look the same. Five values no run
// can reach and five no run can fall to: this run's value lands in the middle, so a second
// save would put it into the list twice.
const std::string HandWritten = "50000.0\r\n40000\r\n30000\r\n20000\r\n10000\r\n"
                                "-1e7\r\n-2e7\r\n-3e7\r\n-4e7\r\n-5e7\r\n";

struct Farewell {
    int signal;
    const char* from; // who sends it, as a test name
    bool onEndScreen; // sent once the list is saved, else in the first exercise
};

void PrintTo(const Farewell& farewell, std::ostream* out) {
    *out << farewell.from;
}

class ZeigerkunstSignal : public testing::TestWithParam<Farewell> {};

TEST_P(ZeigerkunstSignal, EndsTheRunAsTheCloseBoxDoes) {
    const Farewell& farewell = GetParam();
    GameProcess game("Zeigerkunst");
    game.writeDataFile(File, HandWritten);
    // On the end screen the clocks stand: each of three jumps of theirs ends one exercise of
    // 30 s, and the end screen, which would end the program by itself 30 s later, stays until
    // the signal ends it.
    std::optional<StandingClock> clock;
    GameProcess::Options options;
    if (farewell.onEndScreen)
        options = clock.emplace().options();
    game.start(options);
    game.waitForWindow("Zeigerkunst");
    game.moveMouse(400, 300);

    std::string expected = HandWritten;
    if (farewell.onEndScreen) {
        for (int exercise = 0; exercise < 3; ++exercise)
            clock->advance(31.0);
        ASSERT_TRUE(GameProcess::waitUntil([&] { return game.readDataFile(File) != HandWritten; }, 10s))
            << "the end screen did not save the list\n"
            << game.evidence();
        expected = game.readDataFile(File).value_or("");
        EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 10) << expected;
        EXPECT_EQ(expected.find("-5e+07"), std::string::npos)
            << "this run's value did not push the lowest out:\n"
            << expected;
    }
    ASSERT_EQ(::kill(game.programPid(), farewell.signal), 0);
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(10s);
    ASSERT_TRUE(status) << farewell.from << ": still running\n" << game.evidence();
    EXPECT_TRUE(status->success()) << farewell.from << ": " << status->describe() << "\n" << game.evidence();
    EXPECT_EQ(game.readDataFile(File), expected) << farewell.from;
}

INSTANTIATE_TEST_SUITE_P(LogoutCtrlCAndHangUp, ZeigerkunstSignal,
                         testing::Values(Farewell{SIGTERM, "LogoutInAnExercise", false},
                                         Farewell{SIGINT, "CtrlCInAnExercise", false},
                                         Farewell{SIGHUP, "ClosedTerminalInAnExercise", false},
                                         Farewell{SIGTERM, "LogoutOnTheEndScreen", true}),
                         [](const testing::TestParamInfo<Farewell>& info) {
                             return std::string(info.param.from);
                         });

} // namespace

} // namespace zeigerkunst
