#include "Kindprozess.hpp"
#include "VollePlatte.hpp"

#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const uid_t Nobody = 65534;
}

uid_t Kindprozess::player() {
    return geteuid() == 0 ? Nobody : geteuid();
}

gid_t Kindprozess::playersGroup() {
    return geteuid() == 0 ? Nobody : getegid();
}

void Kindprozess::own(const std::string& path) {
    if (geteuid() == 0 && lchown(path.c_str(), player(), playersGroup()) != 0)
        std::abort();
}

Kindprozess::Result Kindprozess::run(const std::function<int()>& body, const Options& options) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        std::optional<VollePlatte> full;
        if (options.diskFull)
            full.emplace();
        if (options.asPlayer && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(playersGroup()) != 0 || setuid(player()) != 0))
            _exit(254);
        _exit(body() & 0xff);
    }
    close(pipeFds[1]);
    Result result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        result.errors.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.code = WEXITSTATUS(status);
    return result;
}
