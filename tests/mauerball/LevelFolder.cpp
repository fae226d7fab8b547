#include "LevelFolder.hpp"

#include "FileContent.hpp"
#include "Spielstand.hpp"

#include <cstdlib>
#include <filesystem>

namespace mauerball {

LevelFolder::LevelFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mauerball-XXXXXX").string();
    m_path = std::string(mkdtemp(&pattern[0])) + "/";
    resetGameState();
    levelFolder = m_path;
}

LevelFolder::~LevelFolder() {
    resetGameState();
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void LevelFolder::write(const std::string& name, const std::string& content) const {
    writeFile(m_path + name, content);
}

void LevelFolder::writeLevel(int number, const std::string& content) const {
    write(std::to_string(number) + ".mb", content);
}

std::string LevelFolder::read(const std::string& name) const {
    return readFile(m_path + name);
}

std::string levelText(std::initializer_list<PlacedBrick> bricks) {
    std::string grid(225, '.');
    for (const PlacedBrick& b : bricks)
        grid[static_cast<std::size_t>(b.row * 15 + b.column)] = b.kind;
    return grid;
}

} // namespace mauerball
