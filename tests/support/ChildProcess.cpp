#include "ChildProcess.hpp"
#include "FullDisk.hpp"

#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const uid_t Nobody = 65534;
}

uid_t ChildProcess::player() {
    return geteuid() == 0 ? Nobody : geteuid();
}

gid_t ChildProcess::playersGroup() {
    return geteuid() == 0 ? Nobody : getegid();
}

void ChildProcess::own(const std::string& path) {
    if (geteuid() == 0 && lchown(path.c_str(), player(), playersGroup()) != 0)
        std::abort();
}

ChildProcess::Result ChildProcess::run(const std::function<int()>& body, const Options& options) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        std::optional<FullDisk> full;
        if (options.diskFull)
            full.emplace();
        if (options.asPlayer && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(playersGroup()) != 0 || setuid(player()) != 0))
            _exit(254);
        _exit(body() & 0xff);
    }
    close(pipeEnds[1]);
    Result result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        result.errors.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.code = WEXITSTATUS(status);
    return result;
}
