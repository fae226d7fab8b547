#include "PromiseHelp.hpp"
#include "Promises.hpp"

#include "Leveldatei.hpp"
#include "Statusdatei.hpp"
#include "Stein.hpp"

#include <sstream>

using namespace mauerball;

using promises::blank;
using promises::describe;
using promises::digit;

std::string levelPromises(const std::string& bytes) {
    std::istringstream in(bytes);
    const Cells cells = readLevel(in);

    std::size_t at = 0; // where the next cell character is looked for
    for (int i = 0; i < LevelColumns * LevelRows; ++i) {
        while (at < bytes.size() && blank(bytes[at]))
            ++at;
        int expected = 0;
        if (at < bytes.size()) {
            const char ch = bytes[at++];
            expected = ch == 'F' ? KindF : ch == 'P' ? KindP : ch == 'N' ? KindN : 0;
        }
        const int got = cells[i % LevelColumns][i / LevelColumns];
        if (got != expected)
            return describe("cell", i, got, expected);
    }
    // Whatever follows the last cell is left in the stream.
    if (at < bytes.size()) {
        in.clear();
        const std::streamoff left = static_cast<std::streamoff>(bytes.size()) - in.tellg();
        if (left != static_cast<std::streamoff>(bytes.size() - at))
            return describe("bytes left after the last cell", 0, static_cast<double>(left),
                            static_cast<double>(bytes.size() - at));
    }
    return "";
}

std::string statusPromises(const std::string& bytes) {
    std::istringstream in(bytes);
    const unsigned got = readStatus(in);

    std::size_t i = 0;
    while (i < bytes.size() && blank(bytes[i]))
        ++i;
    if (i < bytes.size() && bytes[i] == '+') // a number's own sign; a minus makes no level
        ++i;
    unsigned long expected = 0;
    bool fits = true;
    const std::size_t from = i;
    for (; i < bytes.size() && digit(bytes[i]); ++i) {
        expected = expected * 10 + static_cast<unsigned long>(bytes[i] - '0');
        if (expected > 65535)
            fits = false, expected = 65536;
    }
    if (i == from || !fits)
        expected = 0;
    // The reader looks at the first 256 bytes only: a number that reaches past them is not
    // taken, since digits of it may be missing.
    if (i >= 256)
        expected = 0;
    if (got != expected)
        return describe("level", 0, got, static_cast<double>(expected));
    return "";
}
