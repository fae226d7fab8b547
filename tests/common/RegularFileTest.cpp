#include "RegularFile.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace kit;

namespace fs = std::filesystem;

namespace {

class RegularFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("regularfile-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        std::ofstream(folder / "zehn", std::ios::binary) << "0123456789";
        // A player's own tree holds links to the installed files: they are read as the files.
        fs::create_symlink(folder / "zehn", folder / "verweis");
        ASSERT_EQ(::mkfifo((folder / "rohr").c_str(), 0600), 0);
        fs::create_directories(folder / "ordner");
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string at(const char* name) const { return (folder / name).string(); }

    fs::path folder;
};

struct Case {
    const char* what;
    const char* file;
    std::uintmax_t largest; // for read; readHead takes it as its count
    bool head;              // readHead instead of read
    bool read;
    bool missing;
    const char* bytes;
    const char* problem; // a part of it
};

TEST_F(RegularFileTest, ReadsOnlyARegularFileWithinItsBound) {
    const Case cases[] = {
        {"a file as large as its bound", "zehn", 10, false, true, false, "0123456789", ""},
        {"a file one byte beyond its bound", "zehn", 9, false, false, false, "", "larger than 9 bytes"},
        {"a link to a file", "verweis", 10, false, true, false, "0123456789", ""},
        {"a named pipe, which must not block", "rohr", 10, false, false, false, "", "a named pipe"},
        {"a folder", "ordner", 10, false, false, false, "", "a folder"},
        {"no file at all", "fehlt", 10, false, false, true, "", "No such file"},
        {"the head of a larger file", "zehn", 4, true, true, false, "0123", ""},
        {"a head larger than the file", "zehn", 64, true, true, false, "0123456789", ""},
        {"the head of a named pipe", "rohr", 4, true, false, false, "", "a named pipe"},
        {"the head of a folder", "ordner", 4, true, false, false, "", "a folder"},
    };
    for (const Case& c : cases) {
        const RegularFile::Contents contents =
            c.head ? RegularFile::readHead(at(c.file), c.largest) : RegularFile::read(at(c.file), c.largest);
        EXPECT_EQ(contents.read, c.read) << c.what << ": " << contents.problem;
        EXPECT_EQ(contents.missing, c.missing) << c.what;
        EXPECT_EQ(contents.bytes, c.bytes) << c.what;
        EXPECT_NE(contents.problem.find(c.problem), std::string::npos) << c.what << ": " << contents.problem;
        if (c.read) {
            EXPECT_EQ(contents.problem, "") << c.what;
        }
    }
}

} // namespace
