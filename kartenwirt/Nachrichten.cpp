#include "Nachrichten.hpp"

#include "Spielstand.hpp"
#include "Utf8.hpp"

#include <SFML/System/String.hpp>

using namespace kit;

namespace kartenwirt {

namespace {
// Continuation lines of a message start with at least two spaces.
const std::string ContinuationStart = "\n  ";

// The text after position `from`, or nothing when nothing is left.
std::string restFrom(const std::string& log, std::string::size_type from) {
    if (from >= log.size())
        return std::string();
    return log.substr(from);
}
} // namespace

void appendLog(const std::string& line) {
    logText.setString(logText.getString() + "\n" + utf8(line));
}

std::string trimmedLog(std::string log) {
    if (log.find('\n') == std::string::npos)
        return std::string();
    const std::string::size_type continuation = log.find(ContinuationStart);
    if (continuation != std::string::npos)
        log = restFrom(log, continuation + 1);
    const std::string::size_type lineBreak = log.find('\n');
    if (lineBreak == std::string::npos)
        return std::string();
    return restFrom(log, lineBreak + 1);
}

void trimLog() {
    const sf::String current = logText.getString();
    const std::basic_string<sf::Uint8> bytes = current.toUtf8();
    const std::string trimmed = trimmedLog(std::string(bytes.begin(), bytes.end()));
    logText.setString(utf8(trimmed));
    logClock.restart();
}

} // namespace kartenwirt
