#include "Frisch.hpp"

#include <cstdlib>
#include <filesystem>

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

Box boxAt(sf::Vector2f position, sf::Vector2f size, sf::Vector2f velocity) {
    Box box;
    box.size = size;
    box.velocity = velocity;
    box.shape.setSize(size);
    box.shape.setPosition(position);
    return box;
}

} // namespace zeigerkunst
