#include "FreshTrainer.hpp"

#include <cstdlib>
#include <filesystem>

namespace zeigerkunst {

void FreshTrainer::SetUp() {
    resetGameState();
    std::string pattern = (std::filesystem::temp_directory_path() / "zeigerkunst-XXXXXX").string();
    ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
    m_folder = pattern;
}

void FreshTrainer::TearDown() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string FreshTrainer::path(const std::string& name) const {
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
