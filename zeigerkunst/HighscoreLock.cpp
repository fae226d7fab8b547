#include "HighscoreLock.hpp"

#include <cerrno>
#include <cstring>
#include <iostream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zeigerkunst {

std::string HighscoreLock::lockPath(const std::string& listPath) {
    return listPath + ".lock";
}

HighscoreLock::HighscoreLock(const std::string& listPath) {
    const std::string path = lockPath(listPath);
    // Nothing is ever written into it, and it is never opened through a link.
    m_fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    const char* step = "opening";
    if (m_fd >= 0) {
        int answer;
        while ((answer = flock(m_fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (answer == 0)
            return;
        step = "locking";
        const int error = errno;
        close(m_fd);
        m_fd = -1;
        errno = error;
    }
    std::cerr << "Cannot lock the highscore list with \"" << path << "\": " << step << ": "
              << std::strerror(errno) << "; going on without the lock" << std::endl;
}

HighscoreLock::~HighscoreLock() {
    if (m_fd >= 0)
        close(m_fd);
}

} // namespace zeigerkunst
