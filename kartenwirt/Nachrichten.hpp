#pragma once

#include <string>

namespace kartenwirt {

// The small message log at the bottom of the window: what happened in the pub, one line per
// message, continuation lines indented.

// Adds one message (UTF-8) as a new line at the end of the log.
void appendLog(const std::string& line);

// The log after its oldest line has left; a message of several lines goes whole, together
// with everything before it.
std::string trimmedLog(std::string log);

// Trims the log on screen and starts the wait for the next trim.
void trimLog();

} // namespace kartenwirt
