#include "StopSignal.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

using namespace kit;

// The three ways a desktop or a terminal ends a program; each must only be noted, so that the
// game can save and leave by itself. Without the handler, raise() would end this test program.
class StopSignalTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // As a desktop starts a game, whatever this test program inherited (an ignore stays).
        std::signal(GetParam(), SIG_DFL);
        StopSignal::install();
        StopSignal::forget();
    }
    void TearDown() override { StopSignal::forget(); }
};

TEST_P(StopSignalTest, IsNotedAndTheProgramGoesOn) {
    EXPECT_FALSE(StopSignal::received());
    ASSERT_EQ(std::raise(GetParam()), 0);
    EXPECT_TRUE(StopSignal::received());
}

INSTANTIATE_TEST_SUITE_P(LogoutCtrlCAndHangUp, StopSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

// A program whose output goes to a pipe nobody reads any more goes on writing (its lines are
// lost) instead of dying by SIGPIPE. Tried in a child, which the signal would otherwise end.
TEST(StopSignalPipe, AWriteToAPipeNobodyReadsFailsInsteadOfEndingTheProgram) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StopSignal::install();
        const ssize_t written = ::write(ends[1], "Portemonnaie\n", 13);
        ::_exit(written < 0 && errno == EPIPE ? 0 : 2);
    }
    ::close(ends[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Started with nohup, a game goes on when its terminal closes: a hang-up the starter ignored
// stays ignored, while SIGTERM still ends the game as its close box does. Tried in a child, so
// this test program keeps its own handlers.
TEST(StopSignalNohup, AnIgnoredHangUpStaysIgnored) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGHUP, SIG_IGN);
        std::signal(SIGTERM, SIG_DFL);
        StopSignal::install();
        StopSignal::forget();
        std::raise(SIGHUP);
        if (StopSignal::received())
            ::_exit(3);
        std::raise(SIGTERM);
        ::_exit(StopSignal::received() ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 3) << "the ignored hang-up was taken as a stop";
    EXPECT_NE(WEXITSTATUS(status), 4) << "SIGTERM was not noted";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A logout in a game's first milliseconds comes while static texts load the font, before main
// has run: the game must already take it as its close box, not die by the signal's default.
TEST(StopSignalEarly, ASignalDuringStaticInitialisationIsNotedForMain) {
    const int status = std::system("./FruehesSignal");
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the signal went unnoticed";
}
