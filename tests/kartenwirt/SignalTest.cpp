// The real card game asked to end from outside: a desktop's logout or shutdown (SIGTERM), Ctrl+C
// in a terminal (SIGINT), a terminal window closed (SIGHUP). Each ends the evening as the close
// box does, with exit status 0.
#include "GameProcess.hpp"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

namespace kartenwirt {

using namespace std::chrono_literals;

namespace {

struct Farewell {
    int signal;
    const char* from; // who sends it, as a test name
};

void PrintTo(const Farewell& farewell, std::ostream* out) {
    *out << farewell.from;
}

class KartenwirtSignal : public testing::TestWithParam<Farewell> {};

TEST_P(KartenwirtSignal, EndsTheEveningAsTheCloseBoxDoes) {
    GameProcess game("Kartenwirt");
    game.start();
    game.waitForWindow("Kartenwirt", 30s);
    ASSERT_EQ(::kill(game.programPid(), GetParam().signal), 0);
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(10s);
    ASSERT_TRUE(status) << GetParam().from << ": still running\n" << game.evidence();
    EXPECT_TRUE(status->success()) << GetParam().from << ": " << status->describe() << "\n"
                                   << game.evidence();
}

INSTANTIATE_TEST_SUITE_P(LogoutCtrlCAndHangUp, KartenwirtSignal,
                         testing::Values(Farewell{SIGTERM, "Logout"}, Farewell{SIGINT, "CtrlC"},
                                         Farewell{SIGHUP, "ClosedTerminal"}),
                         [](const testing::TestParamInfo<Farewell>& info) {
                             return std::string(info.param.from);
                         });

} // namespace

} // namespace kartenwirt
