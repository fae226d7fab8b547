#include "Files.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

bool makeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

bool readFile(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = buffer.str();
    return static_cast<bool>(in) || in.eof();
}

std::string temporaryName(const std::string& path) {
    const std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + ".neu" + p.extension().string())).string();
}

bool renameOnto(const std::string& finished, const std::string& target) {
    std::error_code error;
    std::filesystem::rename(finished, target, error);
    if (error) {
        std::remove(finished.c_str());
        return false;
    }
    return true;
}

bool writeText(const std::string& path, const std::string& content) {
    const std::string temporary = temporaryName(path);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    return renameOnto(temporary, path);
}
