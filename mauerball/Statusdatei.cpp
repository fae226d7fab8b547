#include "Statusdatei.hpp"

#include "FileReplacement.hpp"
#include "RegularFile.hpp"

#include <cctype>
#include <cstdio>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

using namespace kit;

namespace mauerball {

namespace {
// Bytes of the file looked at: blanks and five digits need far fewer, and a huge file is not
// read through.
const std::size_t ReadLimit = 256;
} // namespace

std::uint16_t readStatus(std::istream& in, bool* clean) {
    if (clean)
        *clean = false;
    std::string head(ReadLimit, '\0');
    in.read(&head[0], static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));

    std::size_t i = 0;
    while (i < head.size() && std::isspace(static_cast<unsigned char>(head[i])))
        ++i;
    const std::size_t blanks = i;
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
    if (i == ReadLimit)
        return 0;
    // Clean when nothing but blanks stands beside the number: then the number is all the file
    // holds (or the file holds nothing at all). Of a file longer than the head, what follows
    // it is not known.
    std::size_t rest = i;
    while (rest < head.size() && std::isspace(static_cast<unsigned char>(head[rest])))
        ++rest;
    if (clean)
        *clean = rest == head.size() && head.size() < ReadLimit && (digits || i == blanks);
    if (!digits)
        return 0;
    return static_cast<std::uint16_t>(value);
}

std::uint16_t readStatus(const std::string& path, std::string* unclean) {
    if (unclean)
        unclean->clear();
    // A save not made yet starts the game at level 0 in silence; anything else in its place is
    // said when the game starts from it (a save asks only to keep it), and the game starts
    // there too.
    const RegularFile::Contents file = RegularFile::readHead(path, ReadLimit);
    if (!file.read) {
        if (file.missing)
            return 0;
        if (unclean)
            *unclean = "could not be read (" + file.problem + ")";
        else
            std::cerr << "Mauerball: cannot read \"" << path << "\" (" << file.problem
                      << "); starting at level 0" << std::endl;
        return 0;
    }
    std::istringstream head(file.bytes);
    bool clean = false;
    const std::uint16_t level = readStatus(head, &clean);
    if (unclean && !clean)
        *unclean = "did not read as a level number";
    return level;
}

bool writeStatus(const std::string& path, std::uint16_t level) {
    std::string unclean;
    readStatus(path, &unclean);
    return replaceFile(path, std::to_string(level), unclean);
}

} // namespace mauerball
