#include "PromiseHelp.hpp"
#include "Promises.hpp"

#include "Highscore.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

using namespace zeigerkunst;

using promises::blank;
using promises::describe;
using promises::digit;

namespace {
// -12, 3.5, .5, 7., 1e5, -2.5E-3: the numbers the trainer writes and a person would type.
bool plainNumber(const std::string& token) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < token.size() && digit(token[i]))
            ++i;
        return i - from;
    };
    if (i < token.size() && (token[i] == '-' || token[i] == '+'))
        ++i;
    std::size_t mantissa = digits();
    if (i < token.size() && token[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '-' || token[i] == '+'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == token.size();
}

struct Token {
    std::string text;
    std::size_t end; // index just after it
};

std::vector<Token> tokens(const std::string& bytes) {
    std::vector<Token> list;
    std::size_t i = 0;
    while (i < bytes.size()) {
        while (i < bytes.size() && blank(bytes[i]))
            ++i;
        const std::size_t from = i;
        while (i < bytes.size() && !blank(bytes[i]))
            ++i;
        if (i > from)
            list.push_back({bytes.substr(from, i - from), i});
    }
    return list;
}

} // namespace

std::string highscorePromises(const std::string& bytes) {
    std::istringstream in(bytes);
    const StoredList stored = readHighscores(in);

    // The reader looks at the first 4 KiB: a value that runs into their end is not taken.
    const std::size_t looked = std::min<std::size_t>(bytes.size(), 4096);
    const std::vector<Token> written = tokens(bytes.substr(0, looked));
    bool known = true;  // the values so far are plain numbers whose reading is clear
    bool ended = false; // a value could not be read: the rest are zeros
    for (int i = 0; i < StoredScores; ++i) {
        const float got = stored[static_cast<std::size_t>(i)];
        if (!std::isfinite(got))
            return describe("value not finite, line", i, got, 0);
        if (ended) {
            if (got != 0.f)
                return describe("value after the end of the list, line", i, got, 0);
            continue;
        }
        if (!known)
            continue;
        if (static_cast<std::size_t>(i) >= written.size()) {
            ended = true; // the file has no more values
        } else if (looked == 4096 && written[i].end == 4096) {
            known = false; // cut off at the end of what is looked at
        } else if (plainNumber(written[i].text)) {
            errno = 0;
            const float expected = std::strtof(written[i].text.c_str(), nullptr);
            if (errno == ERANGE) {
                // Too large for a float: ends the list. Too small: read as some tiny value.
                if (std::isinf(expected))
                    ended = true;
                else
                    known = false;
            } else if (got != expected) {
                return describe("value, line", i, got, expected);
            }
        } else {
            known = false; // garbled: how much of it is read is the stream's business
        }
        if (ended && got != 0.f)
            return describe("value past the end of the list, line", i, got, 0);
    }

    // Ranked with a run's score, as the end screen does it: best first, the run's line marked.
    for (const float runScore : {0.f, stored[0], -1.5f}) {
        RankedList ranked{};
        std::copy(stored.begin(), stored.end(), ranked.begin());
        ranked[StoredScores] = runScore;
        RankedList before = ranked;
        bubbleSortDescending(ranked);
        for (int i = 1; i < ListLines; ++i)
            if (ranked[i] > ranked[i - 1])
                return describe("ranked list out of order at line", i, ranked[i], ranked[i - 1]);
        std::sort(before.begin(), before.end());
        RankedList after = ranked;
        std::sort(after.begin(), after.end());
        if (before != after)
            return "ranking lost or invented a value";
        const int first =
            static_cast<int>(std::find(ranked.begin(), ranked.end(), runScore) - ranked.begin());
        if (markedLine(ranked, runScore) != first)
            return describe("marked line", 0, markedLine(ranked, runScore), first);
    }
    return "";
}
