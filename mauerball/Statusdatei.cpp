#include "Statusdatei.hpp"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

namespace {
// Bytes of the file looked at: blanks and five digits need far fewer, and a huge file is not
// read through.
const std::size_t ReadLimit = 256;
const char* const TempSuffix = ".neu"; // the new file is written here first
} // namespace

std::uint16_t readStatus(std::istream& in) {
    std::string head(ReadLimit, '\0');
    in.read(&head[0], static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));

    std::size_t i = 0;
    while (i < head.size() && std::isspace(static_cast<unsigned char>(head[i])))
        ++i;
    unsigned long value = 0;
    bool digits = false;
    for (; i < head.size() && std::isdigit(static_cast<unsigned char>(head[i])); ++i) {
        digits = true;
        value = value * 10 + static_cast<unsigned long>(head[i] - '0');
        if (value > std::numeric_limits<std::uint16_t>::max())
            return 0;
    }
    // Digits that run into the end of a cut-off head may have lost some.
    if (!digits || i == ReadLimit)
        return 0;
    return static_cast<std::uint16_t>(value);
}

std::uint16_t readStatus(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file.good())
        return 0;
    return readStatus(file);
}

bool writeStatus(const std::string& path, std::uint16_t level) {
    const std::string tempPath = path + TempSuffix;
    std::FILE* file = std::fopen(tempPath.c_str(), "wb");
    if (!file)
        return false;
    const std::string digits = std::to_string(level);
    bool written = std::fputs(digits.c_str(), file) >= 0;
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
