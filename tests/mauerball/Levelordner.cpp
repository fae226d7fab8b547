#include "Levelordner.hpp"

#include "Dateiinhalt.hpp"
#include "Spielstand.hpp"

#include <cstdlib>
#include <filesystem>

namespace mauerball {

Levelordner::Levelordner() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mauerball-XXXXXX").string();
    m_path = std::string(mkdtemp(&pattern[0])) + "/";
    resetSpielstand();
    levelFolder = m_path;
}

Levelordner::~Levelordner() {
    resetSpielstand();
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void Levelordner::write(const std::string& name, const std::string& content) const {
    writeFile(m_path + name, content);
}

void Levelordner::writeLevel(int number, const std::string& content) const {
    write(std::to_string(number) + ".mb", content);
}

std::string Levelordner::read(const std::string& name) const {
    return readFile(m_path + name);
}

std::string cells(std::initializer_list<Setzen> bricks) {
    std::string grid(225, '.');
    for (const Setzen& b : bricks)
        grid[static_cast<std::size_t>(b.row * 15 + b.column)] = b.kind;
    return grid;
}

} // namespace mauerball
