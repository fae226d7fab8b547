#include "ChildProbe.hpp"

#include "StopSignal.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kit {

namespace {

using Clock = std::chrono::steady_clock;

// The child's exit statuses.
constexpr int SaidYes = 0;
constexpr int SaidNo = 1;

ChildProbe::Answer noAnswer(const char* step) {
    ChildProbe::Answer answer;
    answer.outcome = ChildProbe::Outcome::NoAnswer;
    answer.detail = std::string(step) + ": " + std::strerror(errno);
    return answer;
}

[[noreturn]] void answerInChild(int answerPipe, bool (*question)()) {
    // The child's complaints are not the player's business.
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
    }
    (void)answerPipe; // held open until the child ends: its closing tells the parent
    ::_exit(question() ? SaidYes : SaidNo);
}

// Waits for the child's end, however many signals break into the wait.
bool reap(pid_t child, int& status) {
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

ChildProbe::Answer askChild(bool (*question)(), std::chrono::milliseconds patience) {
    // The child keeps the pipe's writing end until it ends; the parent sees the pipe close.
    int answerPipe[2];
    if (::pipe2(answerPipe, O_CLOEXEC) != 0)
        return noAnswer("pipe");
    const pid_t child = ::fork();
    if (child < 0) {
        const ChildProbe::Answer answer = noAnswer("fork");
        ::close(answerPipe[0]);
        ::close(answerPipe[1]);
        return answer;
    }
    if (child == 0) {
        ::close(answerPipe[0]);
        answerInChild(answerPipe[1], question);
    }
    ::close(answerPipe[1]);

    const Clock::time_point deadline = Clock::now() + patience;
    bool ended = false;
    bool givenUp = false;
    while (!ended) {
        // A program asked to end has no use for the answer: it ends now, not at the patience's end.
        if (StopSignal::received()) {
            givenUp = true;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd closing{answerPipe[0], POLLIN, 0};
        const int ready = ::poll(&closing, 1, static_cast<int>(left.count()));
        if (ready > 0)
            ended = true;
        else if (ready < 0 && errno != EINTR)
            break;
    }
    ::close(answerPipe[0]);

    ChildProbe::Answer answer;
    if (!ended) {
        ::kill(child, SIGKILL);
        answer.outcome = givenUp ? ChildProbe::Outcome::GivenUp : ChildProbe::Outcome::TooSlow;
    }
    int status = 0;
    if (!reap(child, status))
        return noAnswer("waitpid");
    if (!ended)
        return answer;
    if (WIFSIGNALED(status)) {
        answer.outcome = ChildProbe::Outcome::Killed;
        answer.signal = WTERMSIG(status);
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == SaidYes) {
        answer.outcome = ChildProbe::Outcome::Yes;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == SaidNo) {
        answer.outcome = ChildProbe::Outcome::No;
    } else {
        answer.outcome = ChildProbe::Outcome::NoAnswer;
        answer.detail = "the child ended with status " + std::to_string(WEXITSTATUS(status));
    }
    return answer;
}

} // namespace

std::string ChildProbe::Answer::why() const {
    switch (outcome) {
    case Outcome::Yes:
        return "the answer was yes";
    case Outcome::No:
        return "the answer was no";
    case Outcome::Killed:
        return "the check ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    case Outcome::TooSlow:
        return "the check gave no answer in time";
    case Outcome::GivenUp:
        return "the program is ending";
    case Outcome::NoAnswer:
        break;
    }
    return "the check could not be made (" + detail + ")";
}

ChildProbe::Answer ChildProbe::ask(bool (*question)(), std::chrono::milliseconds patience) {
    // With SIGCHLD ignored (a setting a program inherits from whoever started it) the child's
    // status would be thrown away and waiting for it would fail; with a handler of the
    // program's own, the handler might take it first. So its default while the child runs.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    struct sigaction before {};
    ::sigaction(SIGCHLD, &plain, &before);
    const Answer answer = askChild(question, patience);
    ::sigaction(SIGCHLD, &before, nullptr);
    return answer;
}

} // namespace kit
