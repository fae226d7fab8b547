#pragma once

// What the promise checks share: the blanks the readers skip, and how a broken promise reads.

#include <sstream>
#include <string>

namespace promises {
// Blanks, tabs, line ends, vertical tabs and form feeds, as the files' readers skip them.
inline bool blank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

inline bool digit(char ch) {
    return ch >= '0' && ch <= '9';
}

inline std::string describe(const char* what, int index, double got, double expected) {
    std::ostringstream text;
    text << what << " " << index << ": read " << got << ", expected " << expected;
    return text.str();
}
} // namespace promises
