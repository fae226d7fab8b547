#pragma once

#include <string>

namespace mauerball {

// Sizes of the committed pictures that the rules measure (LevelTest checks them).
constexpr float BallSize = 18.f;
constexpr float BallHalf = 9.f;
constexpr float BrickWidth = 42.f;
constexpr float BrickHeight = 30.f;
constexpr float PaddleThickness = 14.f;
constexpr float PaddleLength = 100.f;

// A level folder of the test's own: the game reads its levels and its status file there
// instead of in the data folder. The phase and the countdown are put back as at program
// start, and again when the folder goes.
class LevelFolder {
public:
    LevelFolder();
    ~LevelFolder();
    LevelFolder(const LevelFolder&) = delete;
    LevelFolder& operator=(const LevelFolder&) = delete;

    const std::string& path() const { return m_path; }
    void write(const std::string& name, const std::string& content) const;
    // Level n as 225 cells; the rest of the text given is filled with empty cells.
    void writeLevel(int number, const std::string& cells) const;
    // The file's content, or "<missing>".
    std::string read(const std::string& name) const;

private:
    std::string m_path;
};

// 225 cells, all empty but the given ones: (column, row, character).
struct PlacedBrick {
    int column;
    int row;
    char kind;
};
std::string levelText(std::initializer_list<PlacedBrick> bricks);

} // namespace mauerball
