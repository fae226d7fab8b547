#pragma once

#include "FileContent.hpp"
#include "Zustand.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zeigerkunst {

// Each test starts from a freshly started trainer and gets a folder of its own for the
// highscore file, so no test touches the checkout's Daten/.
class FreshTrainer : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside this test's folder.
    std::string path(const std::string& name) const;
    std::string highscorePath() const { return path("Highscore.txt"); }

private:
    std::string m_folder;
};

// A box of the given place and size that keeps its course (its turn clock was just started).
Box boxAt(sf::Vector2f position, sf::Vector2f size, sf::Vector2f velocity = sf::Vector2f());

} // namespace zeigerkunst
