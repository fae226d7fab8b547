#include "Statusdatei.hpp"
#include "ChildProcess.hpp"
#include "FullDisk.hpp"
#include "LevelFolder.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <sys/stat.h>

namespace mauerball {

namespace {

struct Read {
    const char* content;
    unsigned level;
    bool clean; // the level (or nothing) is all the file holds: a rewrite loses nothing
    const char* why;
};

const Read Reads[] = {
    {"3\n", 3, true, "a hand-written file with a line end"},
    {"007", 7, true, "leading zeros"},
    {"  \t\n12", 12, true, "leading whitespace is skipped"},
    {"12", 12, true, "as the game writes it"},
    {"9 14", 9, false, "only the first number counts"},
    {"4abc", 4, false, "the number ends at the first letter"},
    {"abc", 0, false, "letters hold no number"},
    {"", 0, true, "an empty file"},
    {" \n\t", 0, true, "blanks only: nothing is lost either"},
    {"3 \r\n\n", 3, true, "blanks after the number"},
    {"+3", 3, true, "a plus sign reads as a formatted read takes it"},
    {" \n+007", 7, true, "after blanks, before zeros"},
    {"+65535", 65535, true, "the last level with its sign"},
    {"+65536", 0, false, "and one beyond it"},
    {"++3", 0, false, "one sign only"},
    {"+ 3", 0, false, "no blank between the sign and the digits"},
    {"+", 0, false, "a sign without digits"},
    {"-3", 0, false, "a minus sign makes no level"},
    {"65535", 65535, true, "the last 16-bit level"},
    {"65536", 0, false, "beyond the 16-bit levels: not a file the game wrote"},
    {"99999999999999999999999", 0, false, "far beyond"},
};

TEST(Statusdatei, ReadsTheLevelNumberOrZero) {
    for (const Read& c : Reads) {
        std::istringstream in(c.content);
        bool clean = !c.clean;
        EXPECT_EQ(readStatus(in, &clean), c.level) << c.why << ": \"" << c.content << "\"";
        EXPECT_EQ(clean, c.clean) << c.why << ": \"" << c.content << "\"";
    }
}

TEST(Statusdatei, AMissingFileIsLevelZeroAndAHugeOneIsNotReadThrough) {
    LevelFolder folder;
    EXPECT_EQ(readStatus(folder.path() + "Status"), 0u);
    // A file of a million digits holds no level; it is not read to its end.
    std::istringstream huge(std::string(1000000, '7'));
    EXPECT_EQ(readStatus(huge), 0u);
    EXPECT_LT(huge.tellg(), 1000000);
}

TEST(Statusdatei, WritesTheBareDigitsAndReplacesTheOldFile) {
    LevelFolder folder;
    const std::string path = folder.path() + "Status";
    folder.write("Status", "  3\n");
    ASSERT_TRUE(writeStatus(path, 12));
    EXPECT_EQ(folder.read("Status"), "12");
    ASSERT_TRUE(writeStatus(path, 0));
    EXPECT_EQ(folder.read("Status"), "0");
    ASSERT_TRUE(writeStatus(path, 65535));
    EXPECT_EQ(folder.read("Status"), "65535");
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().rfind("Status.", 0), std::string::npos)
            << entry.path() << ": a temporary file is left behind";
}

TEST(Statusdatei, AFailedWriteLeavesTheOldFileWhole) {
    LevelFolder folder;
    const std::string path = folder.path() + "Status";
    folder.write("Status", "7");
    {
        // The disk takes no more bytes.
        const FullDisk full;
        EXPECT_FALSE(writeStatus(path, 2));
    }
    EXPECT_EQ(folder.read("Status"), "7");
    // A folder that does not exist.
    EXPECT_FALSE(writeStatus(folder.path() + "fehlt/Status", 2));
}

TEST(Statusdatei, AStatusThatDidNotReadCleanlyIsKeptAsAltBeforeItIsReplaced) {
    struct Case {
        const char* old;  // nullptr: no file
        const char* kept; // nullptr: no Status.alt
        const char* why;
    };
    const Case cases[] = {
        {"Level drei", "Level drei", "garbled: read as 0"},
        {"4abc", "4abc", "more than the number"},
        {"70000", "70000", "beyond the levels"},
        {" 3\n", nullptr, "hand-written, but the number is all it holds"},
        {"", nullptr, "nothing to lose"},
        {nullptr, nullptr, "no file"},
    };
    for (const Case& testCase : cases) {
        LevelFolder folder;
        const std::string path = folder.path() + "Status";
        if (testCase.old)
            folder.write("Status", testCase.old);
        const ChildProcess::Result result =
            ChildProcess::run([&] { return writeStatus(path, 5) ? 1 : 0; }, {});
        EXPECT_EQ(result.code, 1) << testCase.why;
        EXPECT_EQ(folder.read("Status"), "5") << testCase.why;
        EXPECT_EQ(folder.read("Status.alt"), testCase.kept ? testCase.kept : "<missing>") << testCase.why;
        EXPECT_EQ(result.errors.find("Status.alt") != std::string::npos, testCase.kept != nullptr)
            << testCase.why << ": " << result.errors;
        // Said once: the next save finds a clean file.
        const ChildProcess::Result again =
            ChildProcess::run([&] { return writeStatus(path, 6) ? 1 : 0; }, {});
        EXPECT_EQ(again.errors, "") << testCase.why;
        EXPECT_EQ(folder.read("Status.alt"), testCase.kept ? testCase.kept : "<missing>") << testCase.why;
    }
}

TEST(Statusdatei, AStatusThePlayerCannotReadStartsAtZeroAndIsKept) {
    LevelFolder folder;
    const std::string path = folder.path() + "Status";
    folder.write("Status", "3");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    ChildProcess::own(folder.path());
    ChildProcess::own(path);
    const ChildProcess::Result result = ChildProcess::run(
        [&] {
            std::string unclean;
            if (readStatus(path, &unclean) != 0 || unclean.find(std::strerror(EACCES)) == std::string::npos)
                return 2;
            return writeStatus(path, 0) ? 1 : 0;
        },
        {false, true});
    ASSERT_EQ(result.code, 1) << result.errors;
    EXPECT_NE(result.errors.find(std::strerror(EACCES)), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find(path + ".alt"), std::string::npos) << result.errors;
    EXPECT_EQ(folder.read("Status.alt"), "3") << "the level the player reached";
    EXPECT_EQ(folder.read("Status"), "0");
}

} // namespace

} // namespace mauerball
