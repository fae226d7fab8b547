#include "FileReplacement.hpp"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

const char* const TemporaryInfix = ".neu";
const char* const KeptSuffix = ".alt";
// mkstemp's part of a temporary name.
const std::size_t UniqueLetters = 6;
// A temporary file younger than this may belong to a copy of the game that is saving right
// now (between making the file and locking it); it is never taken for a leftover.
const std::time_t LeftoverAge = 60;

struct Place {
    std::string folder; // with a trailing slash, or empty for the working directory
    std::string name;
};

Place placeOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {std::string(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

void reportFailure(const std::string& path, const char* step, int error) {
    std::cerr << "Cannot save \"" << path << "\": " << step << ": " << std::strerror(error)
              << "; the file stays as it was" << std::endl;
}

// The permissions the new file gets: the old file's, or for a new file what the user's umask
// leaves of read and write for all.
mode_t modeFor(const std::string& path) {
    struct stat old {};
    if (lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        return (old.st_mode & 07777) | S_IRUSR | S_IWUSR;
    // The umask is only read by setting it; the games that save do so from their one thread.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Removes temporary files of earlier saves of this file: regular files of the user's own, old
// enough, and not locked by a copy that is writing one (a killed copy's lock went with it).
void removeLeftovers(const Place& place) {
    const std::string folder = place.folder.empty() ? "." : place.folder;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = dirfd(dir);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        if (!isReplacementName(place.name, entry->d_name))
            continue;
        struct stat seen {};
        if (fstatat(dirFd, entry->d_name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) ||
            seen.st_uid != geteuid() || now - seen.st_mtime < LeftoverAge)
            continue;
        const int fd = openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        if (fstat(fd, &opened) == 0 && opened.st_ino == seen.st_ino && opened.st_dev == seen.st_dev &&
            flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlinkat(dirFd, entry->d_name, 0);
        close(fd);
    }
    closedir(dir);
}

bool writeAll(int fd, const std::string& contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Keeps the old file at its kept name; the old name goes on naming it until the new file takes
// its place. A file system without hard links gets the old file moved there instead, just
// before the new one comes.
bool keepOld(const std::string& path, bool& moveInstead) {
    const std::string kept = keptOldPath(path);
    moveInstead = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (unlink(kept.c_str()) != 0 && errno != ENOENT)
            return false;
        if (link(path.c_str(), kept.c_str()) == 0)
            return true;
        if (errno == ENOENT) // gone meanwhile: nothing left to keep
            return true;
        if (errno == EPERM || errno == EXDEV || errno == EMLINK || errno == ENOTSUP || errno == EOPNOTSUPP) {
            // Only a file is moved aside: a folder or a pipe in the save's place stays there,
            // and the save fails.
            const int error = errno;
            struct stat old {};
            if (lstat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
                errno = error;
                return false;
            }
            moveInstead = true;
            return true;
        }
        if (errno != EEXIST) // another copy keeping the same file at the same moment
            return false;
    }
    return false;
}

} // namespace

std::string keptOldPath(const std::string& path) {
    return path + KeptSuffix;
}

bool isReplacementName(const std::string& fileName, const std::string& entryName) {
    const std::string stem = fileName + TemporaryInfix;
    if (entryName.compare(0, stem.size(), stem) != 0)
        return false;
    if (entryName.size() == stem.size())
        return true;
    if (entryName.size() != stem.size() + 1 + UniqueLetters || entryName[stem.size()] != '-')
        return false;
    for (std::size_t i = stem.size() + 1; i < entryName.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entryName[i])))
            return false;
    return true;
}

bool replaceFile(const std::string& path, const std::string& contents, const std::string& oldUnreadable) {
    const Place place = placeOf(path);
    removeLeftovers(place);

    std::string tempPath = path + TemporaryInfix + "-" + std::string(UniqueLetters, 'X');
    // Made new with O_EXCL: a link or a file already standing at the name is never used.
    const int fd = mkostemp(&tempPath[0], O_CLOEXEC);
    if (fd < 0) {
        reportFailure(path, "making a temporary file beside it", errno);
        return false;
    }
    // Held until the new file stands in place, so another copy's cleanup leaves it alone.
    flock(fd, LOCK_EX);

    const char* step = nullptr;
    bool moveInstead = false;
    if (fchmod(fd, modeFor(path)) != 0)
        step = "giving the temporary file the old one's permissions";
    else if (!writeAll(fd, contents))
        step = "writing the temporary file";
    // On the disk before it takes the old file's place.
    else if (fsync(fd) != 0)
        step = "flushing the temporary file to the disk";
    else if (!oldUnreadable.empty() && !keepOld(path, moveInstead))
        step = "keeping the old file that did not read back cleanly";
    else if (moveInstead && rename(path.c_str(), keptOldPath(path).c_str()) != 0 && errno != ENOENT)
        step = "keeping the old file that did not read back cleanly";
    else if (rename(tempPath.c_str(), path.c_str()) != 0)
        step = "putting the new file in the old one's place";

    if (step) {
        const int error = errno;
        // An old file moved aside goes back to its name.
        if (moveInstead)
            rename(keptOldPath(path).c_str(), path.c_str());
        unlink(tempPath.c_str());
        close(fd);
        reportFailure(path, step, error);
        return false;
    }
    close(fd);
    if (!oldUnreadable.empty())
        std::cerr << "\"" << path << "\" " << oldUnreadable << "; the old file is kept as \""
                  << keptOldPath(path) << "\"" << std::endl;
    return true;
}

} // namespace kit
