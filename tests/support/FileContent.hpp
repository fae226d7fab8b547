#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// What the tests of the saves read and write: a file's whole content, byte for byte.

// The whole file, or "<missing>" when it cannot be opened (no file has that content in these
// tests, so a missing file never passes for an empty one).
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "<missing>";
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The file made anew with exactly this content.
inline void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}
