#pragma once

#include <string>

// What a shell command writes on its standard output and error together, whatever its exit
// status; empty when it could not be started.
std::string commandOutput(const std::string& command);
