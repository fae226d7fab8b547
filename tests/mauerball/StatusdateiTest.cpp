#include "Statusdatei.hpp"
#include "Levelordner.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

struct Gelesen {
    const char* content;
    unsigned level;
    const char* why;
};

const Gelesen Reads[] = {
    {"3\n", 3, "a hand-written file with a line end"},
    {"007", 7, "leading zeros"},
    {"  \t\n12", 12, "leading whitespace is skipped"},
    {"12", 12, "as the game writes it"},
    {"9 14", 9, "only the first number counts"},
    {"4abc", 4, "the number ends at the first letter"},
    {"abc", 0, "letters hold no number"},
    {"", 0, "an empty file"},
    {"+3", 3, "a plus sign reads as a formatted read takes it"},
    {" \n+007", 7, "after blanks, before zeros"},
    {"+65535", 65535, "the last level with its sign"},
    {"+65536", 0, "and one beyond it"},
    {"++3", 0, "one sign only"},
    {"+ 3", 0, "no blank between the sign and the digits"},
    {"+", 0, "a sign without digits"},
    {"-3", 0, "a minus sign makes no level"},
    {"65535", 65535, "the last 16-bit level"},
    {"65536", 0, "beyond the 16-bit levels: not a file the game wrote"},
    {"99999999999999999999999", 0, "far beyond"},
};

TEST(Statusdatei, readsTheLevelNumberOrZero) {
    for (const Gelesen& c : Reads) {
        std::istringstream in(c.content);
        EXPECT_EQ(readStatus(in), c.level) << c.why << ": \"" << c.content << "\"";
    }
}

TEST(Statusdatei, aMissingFileIsLevelZeroAndAHugeOneIsNotReadThrough) {
    Levelordner ordner;
    EXPECT_EQ(readStatus(ordner.path() + "Status"), 0u);
    // A file of a million digits holds no level; it is not read to its end.
    std::istringstream huge(std::string(1000000, '7'));
    EXPECT_EQ(readStatus(huge), 0u);
    EXPECT_LT(huge.tellg(), 1000000);
}

TEST(Statusdatei, writesTheBareDigitsAndReplacesTheOldFile) {
    Levelordner ordner;
    const std::string path = ordner.path() + "Status";
    ordner.write("Status", "  3\n");
    ASSERT_TRUE(writeStatus(path, 12));
    EXPECT_EQ(ordner.read("Status"), "12");
    ASSERT_TRUE(writeStatus(path, 0));
    EXPECT_EQ(ordner.read("Status"), "0");
    ASSERT_TRUE(writeStatus(path, 65535));
    EXPECT_EQ(ordner.read("Status"), "65535");
    EXPECT_FALSE(std::filesystem::exists(path + ".neu")) << "the temporary file is left behind";
}

TEST(Statusdatei, aFailedWriteLeavesTheOldFileWhole) {
    Levelordner ordner;
    const std::string path = ordner.path() + "Status";
    ordner.write("Status", "7");
    // The temporary file beside it cannot be made: a folder stands in its place.
    std::filesystem::create_directory(path + ".neu");
    EXPECT_FALSE(writeStatus(path, 2));
    EXPECT_EQ(ordner.read("Status"), "7");
    // A folder that does not exist.
    EXPECT_FALSE(writeStatus(ordner.path() + "fehlt/Status", 2));
}

} // namespace
