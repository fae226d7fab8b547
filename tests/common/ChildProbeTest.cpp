#include "ChildProbe.hpp"
#include "StopSignal.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/time.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace kit;

namespace {

using namespace std::chrono_literals;
using Outcome = ChildProbe::Outcome;

bool sayYes() {
    return true;
}
bool sayNo() {
    return false;
}
bool dieByKill() {
    return ::raise(SIGKILL) == 0;
}
bool dieByUsr1() {
    return ::raise(SIGUSR1) == 0;
}
bool hang() {
    for (;;)
        ::pause();
}
bool complain() {
    std::fprintf(stdout, "the child says something\n");
    std::fprintf(stderr, "the child complains\n");
    return true;
}
bool thinkThenSayYes() {
    ::usleep(100000);
    return true;
}

struct Case {
    const char* what;
    bool (*question)();
    Outcome outcome;
    int signal;
};

// Whatever the child does, the answer says what happened and the program goes on.
TEST(ChildProbe, TellsWhatBecameOfTheChild) {
    const Case cases[] = {
        {"answers yes", sayYes, Outcome::Yes, 0},
        {"answers no", sayNo, Outcome::No, 0},
        {"is killed", dieByKill, Outcome::Killed, SIGKILL},
        {"dies by a signal it does not handle", dieByUsr1, Outcome::Killed, SIGUSR1},
        {"never answers", hang, Outcome::TooSlow, 0},
    };
    for (const Case& c : cases) {
        const ChildProbe::Answer answer = ChildProbe::ask(c.question, 300ms);
        EXPECT_EQ(answer.outcome, c.outcome) << c.what << ": " << answer.why();
        EXPECT_EQ(answer.signal, c.signal) << c.what;
        // No child is left behind, not even the one that hung.
        errno = 0;
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << c.what;
        EXPECT_EQ(errno, ECHILD) << c.what;
    }
}

TEST(ChildProbe, NamesTheSignalThatEndedTheChild) {
    const ChildProbe::Answer answer = ChildProbe::ask(dieByKill, 300ms);
    EXPECT_NE(answer.why().find("signal 9 (Killed)"), std::string::npos) << answer.why();
}

// What the child prints stays out of the player's terminal.
TEST(ChildProbe, KeepsTheChildQuiet) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const ChildProbe::Answer answer = ChildProbe::ask(complain, 1000ms);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer.outcome, Outcome::Yes);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
}

// Written by the exit handler below if it ever runs in a child.
std::string g_exitHandlerRecord;
pid_t g_testProgram = 0;

void recordExitInChild() {
    if (::getpid() == g_testProgram)
        return;
    std::ofstream(g_exitHandlerRecord, std::ios::app) << "exit handler ran in a child\n";
}

// The child is a copy of the program: the program's exit handlers (a library's clean-up that
// removes what the program still uses) and its unwritten output must not run or go out twice.
TEST(ChildProbe, TheChildRunsNoExitHandlersAndWritesNoBufferedOutputAgain) {
    char folder[] = "/tmp/kindprobe-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    g_exitHandlerRecord = std::string(folder) + "/record";
    g_testProgram = ::getpid();
    static const bool registered = std::atexit(recordExitInChild) == 0;
    ASSERT_TRUE(registered);

    // Output still in the program's buffer when the child is made, going to a file that the
    // child keeps open too.
    const std::string bufferedPath = std::string(folder) + "/buffered";
    std::FILE* buffered = std::fopen(bufferedPath.c_str(), "w");
    ASSERT_NE(buffered, nullptr);
    std::fputs("once\n", buffered);
    const ChildProbe::Answer answer = ChildProbe::ask(sayYes, 1000ms);
    std::fclose(buffered);

    EXPECT_EQ(answer.outcome, Outcome::Yes);
    std::ostringstream record, written;
    record << std::ifstream(g_exitHandlerRecord).rdbuf();
    written << std::ifstream(bufferedPath).rdbuf();
    EXPECT_EQ(record.str(), "");
    EXPECT_EQ(written.str(), "once\n");
    std::remove(g_exitHandlerRecord.c_str());
    std::remove(bufferedPath.c_str());
    ::rmdir(folder);
}

void reapEveryChild(int) {
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

struct ChildSignalSetting {
    const char* what;
    void (*handler)(int);
    int flags;
};

// A program inherits SIGCHLD ignored from some starters, and some libraries reap children
// themselves: either would take the child's answer away, and waiting for it would never end.
// The setting is the program's own again afterwards.
TEST(ChildProbe, HearsTheAnswerWhateverTheProgramDoesWithSigchld) {
    const ChildSignalSetting settings[] = {
        {"SIGCHLD ignored", SIG_IGN, 0},
        {"children not kept for waiting", SIG_DFL, SA_NOCLDWAIT},
        {"a handler that reaps every child", reapEveryChild, 0},
        {"as a program starts", SIG_DFL, 0},
    };
    for (const ChildSignalSetting& setting : settings) {
        struct sigaction wanted {};
        wanted.sa_handler = setting.handler;
        wanted.sa_flags = setting.flags;
        sigemptyset(&wanted.sa_mask);
        struct sigaction original {};
        ASSERT_EQ(::sigaction(SIGCHLD, &wanted, &original), 0);

        const ChildProbe::Answer yes = ChildProbe::ask(sayYes, 2000ms);
        const ChildProbe::Answer no = ChildProbe::ask(sayNo, 2000ms);
        struct sigaction after {};
        ::sigaction(SIGCHLD, &original, &after);

        EXPECT_EQ(yes.outcome, Outcome::Yes) << setting.what << ": " << yes.why();
        EXPECT_EQ(no.outcome, Outcome::No) << setting.what << ": " << no.why();
        EXPECT_EQ(after.sa_handler, setting.handler) << setting.what;
        EXPECT_EQ(after.sa_flags & SA_NOCLDWAIT, setting.flags & SA_NOCLDWAIT) << setting.what;
    }
}

void ignoreAlarm(int) {}

// A timer's signal every millisecond breaks into the wait again and again; the answer still
// comes, and in time.
TEST(ChildProbe, SignalsThatBreakIntoTheWaitDoNotEndIt) {
    struct sigaction alarm {};
    alarm.sa_handler = ignoreAlarm; // no SA_RESTART: every wait is broken off
    sigemptyset(&alarm.sa_mask);
    struct sigaction original {};
    ASSERT_EQ(::sigaction(SIGALRM, &alarm, &original), 0);
    itimerval often{{0, 1000}, {0, 1000}};
    ASSERT_EQ(::setitimer(ITIMER_REAL, &often, nullptr), 0);

    const ChildProbe::Answer answer = ChildProbe::ask(thinkThenSayYes, 5000ms);

    itimerval off{};
    ::setitimer(ITIMER_REAL, &off, nullptr);
    ::sigaction(SIGALRM, &original, nullptr);
    EXPECT_EQ(answer.outcome, Outcome::Yes) << answer.why();
}

} // namespace

namespace {

// A logout while the child still thinks: the program is ending and no longer waits.
TEST(ChildProbe, AStopSignalEndsTheWaitAndTheChild) {
    StopSignal::install();
    StopSignal::forget();
    std::thread logout([] {
        std::this_thread::sleep_for(200ms);
        ::kill(::getpid(), SIGTERM);
    });
    const ChildProbe::Answer answer = ChildProbe::ask(hang, 30000ms);
    logout.join();
    StopSignal::forget();
    EXPECT_EQ(answer.outcome, Outcome::GivenUp) << answer.why();
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "the child was left behind";
    EXPECT_EQ(errno, ECHILD);
}

} // namespace
