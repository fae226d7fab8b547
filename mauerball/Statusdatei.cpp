#include "Statusdatei.hpp"

#include "FileReplacement.hpp"
#include "RegularFile.hpp"

#include <cctype>
#include <cstdio>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

namespace {
// Bytes of the file looked at: blanks and five digits need far fewer, and a huge file is not
// read through.
const std::size_t ReadLimit = 256;
} // namespace

std::uint16_t readStatus(std::istream& in) {
    std::string head(ReadLimit, '\0');
    in.read(&head[0], static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));

    std::size_t i = 0;
    while (i < head.size() && std::isspace(static_cast<unsigned char>(head[i])))
        ++i;
    // A plus sign reads as a number's own, as a formatted read takes it; a minus sign makes no
    // level.
    if (i < head.size() && head[i] == '+')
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
    // A save not made yet starts the game at level 0 in silence; anything else in its place is
    // said, and the game starts there too.
    const RegularFile::Contents file = RegularFile::readHead(path, ReadLimit);
    if (!file.read) {
        if (!file.missing)
            std::cerr << "Mauerball: cannot read \"" << path << "\" (" << file.problem
                      << "); starting at level 0" << std::endl;
        return 0;
    }
    std::istringstream head(file.bytes);
    return readStatus(head);
}

bool writeStatus(const std::string& path, std::uint16_t level) {
    return replaceFile(path, std::to_string(level));
}
