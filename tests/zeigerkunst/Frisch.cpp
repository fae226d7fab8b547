#include "Frisch.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zeigerkunst {

void Frisch::SetUp() {
    resetZustand();
    std::string pattern = (std::filesystem::temp_directory_path() / "zeigerkunst-XXXXXX").string();
    ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
    m_folder = pattern;
}

void Frisch::TearDown() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string Frisch::path(const std::string& name) const {
    return m_folder + "/" + name;
}

std::string Frisch::readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "<missing>";
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void Frisch::writeFile(const std::string& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
}

Box boxAt(sf::Vector2f position, sf::Vector2f size, sf::Vector2f velocity) {
    Box box;
    box.size = size;
    box.velocity = velocity;
    box.shape.setSize(size);
    box.shape.setPosition(position);
    return box;
}

} // namespace zeigerkunst
