#include "RegularFile.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a plain file";
}

// Opens path and reads at most count bytes of it; refuses a file of more than largest bytes.
RegularFile::Contents readRegular(const std::string& path, std::uintmax_t largest, std::size_t count) {
    RegularFile::Contents contents;
    // Without O_NONBLOCK the open of a named pipe waits for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        contents.missing = errno == ENOENT;
        contents.problem = std::strerror(errno);
        return contents;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        contents.problem = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        contents.problem = kindOf(status.st_mode) + ", not a regular file";
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        contents.problem = "larger than " + std::to_string(largest) + " bytes";
    } else {
        // A file that grows while it is read is read no further than it may be.
        const std::size_t wanted = static_cast<std::size_t>(
            std::min<std::uintmax_t>(count, static_cast<std::uintmax_t>(status.st_size)));
        contents.bytes.resize(wanted);
        std::size_t got = 0;
        while (got < wanted) {
            const ssize_t n = ::read(fd, &contents.bytes[got], wanted - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                contents.problem = std::strerror(errno);
                break;
            }
            if (n == 0)
                break; // it shrank meanwhile: what is there is what it holds
            got += static_cast<std::size_t>(n);
        }
        contents.bytes.resize(got);
        contents.read = contents.problem.empty();
        if (!contents.read)
            contents.bytes.clear();
    }
    ::close(fd);
    return contents;
}

} // namespace

RegularFile::Contents RegularFile::read(const std::string& path, std::uintmax_t largest) {
    return readRegular(path, largest, static_cast<std::size_t>(largest));
}

RegularFile::Contents RegularFile::readHead(const std::string& path, std::size_t count) {
    return readRegular(path, UINTMAX_MAX, count);
}

} // namespace kit
