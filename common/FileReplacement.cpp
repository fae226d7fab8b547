#include "FileReplacement.hpp"

#include <cstdio>
#include <unistd.h>

std::string replacementPath(const std::string& path) {
    return path + ".neu";
}

bool replaceFile(const std::string& path, const std::string& contents) {
    const std::string tempPath = replacementPath(path);
    std::FILE* file = std::fopen(tempPath.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    // On the disk before it takes the old file's place.
    written = std::fflush(file) == 0 && written;
    written = fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(tempPath.c_str(), path.c_str()) != 0) {
        std::remove(tempPath.c_str());
        return false;
    }
    return true;
}
