// Saving a file in place: what a player stored is never lost, and a link never leads the save
// to another file.
#include "FileReplacement.hpp"
#include "ChildProcess.hpp"
#include "FileContent.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kit;

namespace fs = std::filesystem;

namespace {

class FileReplacement : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ersetzen-XXXXXX").string();
        ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
        folder = pattern;
        save = (folder / "Status").string();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static mode_t modeOf(const fs::path& path) {
        struct stat st {};
        EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }
    // Every name in the folder but the given ones: what a save left behind.
    std::vector<std::string> othersThan(std::initializer_list<std::string> expected) const {
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (std::find(expected.begin(), expected.end(), name) == expected.end())
                others.push_back(name);
        }
        return others;
    }
    // Sets a file's time of last change this far back.
    static void age(const fs::path& path, std::chrono::seconds back) {
        const timespec then{std::time(nullptr) - static_cast<std::time_t>(back.count()), 0};
        const timespec times[2] = {then, then};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
    }

    fs::path folder;
    std::string save;
};

TEST_F(FileReplacement, ReplacesTheFileAndLeavesNothingElseBehind) {
    writeFile(save, "3");
    EXPECT_TRUE(replaceFile(save, "12"));
    EXPECT_EQ(readFile(save), "12");
    EXPECT_TRUE(replaceFile(save, ""));
    EXPECT_EQ(readFile(save), "");
    EXPECT_TRUE(othersThan({"Status"}).empty()) << othersThan({"Status"})[0];
}

TEST_F(FileReplacement, ALinkBesideTheSaveOrInItsPlaceNeverLeadsTheSaveElsewhere) {
    // A file elsewhere, and links to it at the names a save might write through: the plain
    // temporary name of earlier versions, and the save's own.
    const fs::path victim = folder / "anderswo";
    writeFile(victim, "nicht anfassen");
    fs::create_symlink(victim, folder / "Status.neu");
    EXPECT_TRUE(replaceFile(save, "5"));
    EXPECT_EQ(readFile(victim), "nicht anfassen");
    EXPECT_EQ(readFile(save), "5");

    fs::remove(save);
    fs::create_symlink(victim, save);
    EXPECT_TRUE(replaceFile(save, "6"));
    EXPECT_EQ(readFile(victim), "nicht anfassen");
    EXPECT_FALSE(fs::is_symlink(save)) << "the link is replaced by the save, not written through";
    EXPECT_EQ(readFile(save), "6");
}

TEST_F(FileReplacement, AFolderThePlayerLinkedElsewhereTakesTheSave) {
    const fs::path elsewhere = folder / "sync";
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, folder / "Level");
    EXPECT_TRUE(replaceFile((folder / "Level/Status").string(), "4"));
    EXPECT_TRUE(fs::is_symlink(folder / "Level"));
    EXPECT_EQ(readFile(elsewhere / "Status"), "4");
}

TEST_F(FileReplacement, TwoCopiesSavingAtOnceNeverShowAReaderATornFile) {
    // Two copies save again and again, each a whole file of its own digit, while a third
    // reads: every read finds one copy's file whole.
    const std::string ones(65536, '1');
    const std::string twos(65536, '2');
    writeFile(save, ones);
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        if (writers[w] == 0) {
            bool allSaved = true;
            for (int i = 0; i < 300; ++i)
                allSaved = replaceFile(save, w == 0 ? ones : twos) && allSaved;
            _exit(allSaved ? 0 : 1);
        }
    }
    int reads = 0;
    int torn = 0;
    std::string example;
    int failedWriters = 0;
    auto running = [&] {
        for (pid_t& writer : writers) {
            int status = 0;
            if (writer > 0 && waitpid(writer, &status, WNOHANG) == writer) {
                writer = 0;
                failedWriters += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
            }
        }
        return writers[0] > 0 || writers[1] > 0;
    };
    while (running()) {
        const std::string seen = readFile(save);
        ++reads;
        if (seen != ones && seen != twos) {
            ++torn;
            example = seen.substr(0, 40) + "... (" + std::to_string(seen.size()) + " bytes)";
        }
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads, e.g. " << example;
    EXPECT_GT(reads, 0);
    EXPECT_EQ(failedWriters, 0) << "a save failed";
}

TEST_F(FileReplacement, TheNewFileKeepsTheOldOnesPermissions) {
    struct Case {
        int old; // -1: no old file
        mode_t expected;
        const char* why;
    };
    const mode_t mask = umask(022);
    const Case cases[] = {
        {0600, 0600, "kept private by the player"}, {0640, 0640, "shared with the group"},
        {0664, 0664, "wider than the umask gives"}, {0000, 0600, "the owner must read back what was saved"},
        {0444, 0644, "and write it the next time"}, {-1, 0644, "a new file: what the umask leaves"},
    };
    for (const Case& testCase : cases) {
        std::error_code ignored;
        fs::remove(save, ignored);
        if (testCase.old >= 0) {
            writeFile(save, "1");
            ASSERT_EQ(chmod(save.c_str(), static_cast<mode_t>(testCase.old)), 0);
        }
        EXPECT_TRUE(replaceFile(save, "2")) << testCase.why;
        EXPECT_EQ(modeOf(save), testCase.expected) << testCase.why;
    }
    umask(mask);
}

TEST_F(FileReplacement, LeftoversOfAKilledSaveGoAtTheNextSaveAndNothingElseDoes) {
    using namespace std::chrono_literals;
    struct Case {
        const char* name;
        std::chrono::seconds old;
        bool goes;
        const char* why;
    };
    const Case cases[] = {
        {"Status.neu-a1B2c3", 120s, true, "a temporary left by a copy that was killed"},
        {"Status.neu", 120s, true, "the one temporary name of earlier versions"},
        {"Status.neu-Zz9Zz9", 5s, false, "too young: a copy may be writing it now"},
        {"Status.neu-a1B2c", 120s, false, "five letters are not mkstemp's"},
        {"Status.neu-a1B2c3d", 120s, false, "seven neither"},
        {"Status.neu-a1.2c3", 120s, false, "not letters and digits"},
        {"Status.alt", 120s, false, "the kept old save"},
        {"Highscore.txt.neu-a1B2c3", 120s, false, "another file's"},
        {"XStatus.neu-a1B2c3", 120s, false, "another name that ends the same"},
    };
    for (const Case& testCase : cases) {
        writeFile(folder / testCase.name, "alt");
        age(folder / testCase.name, testCase.old);
    }
    // A link of the temporary pattern is not a file of ours, even when old; nor what it leads to.
    writeFile(folder / "Ziel", "bleibt");
    fs::create_symlink(folder / "Ziel", folder / "Status.neu-L1nk00");
    age(folder / "Status.neu-L1nk00", 120s);
    // An old temporary that a running copy holds locked.
    const fs::path held = folder / "Status.neu-H0ld00";
    writeFile(held, "alt");
    age(held, 120s);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const int fd = open(held.c_str(), O_RDONLY);
        flock(fd, LOCK_EX);
        if (::write(ready[1], "x", 1) != 1)
            _exit(1);
        pause();
        _exit(0);
    }
    char seen;
    ASSERT_EQ(::read(ready[0], &seen, 1), 1);

    EXPECT_TRUE(replaceFile(save, "7"));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    for (const Case& testCase : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / testCase.name)), !testCase.goes)
            << testCase.name << ": " << testCase.why;
    EXPECT_TRUE(fs::is_symlink(folder / "Status.neu-L1nk00"));
    EXPECT_EQ(readFile(folder / "Ziel"), "bleibt");
    EXPECT_TRUE(fs::exists(held)) << "a locked temporary is some copy's save in progress";
    EXPECT_EQ(readFile(save), "7");

    // Its lock gone with the copy that held it, the next save takes it away.
    EXPECT_TRUE(replaceFile(save, "8"));
    EXPECT_FALSE(fs::exists(held));
}

TEST_F(FileReplacement, AFailedSaveSaysWhichFileAndWhyAndKeepsTheOldOne) {
    writeFile(save, "7");
    const ChildProcess::Result full =
        ChildProcess::run([&] { return replaceFile(save, "12") ? 1 : 0; }, {true, false});
    EXPECT_EQ(full.code, 0) << "a full disk is not a success";
    EXPECT_NE(full.errors.find(save), std::string::npos) << full.errors;
    EXPECT_NE(full.errors.find(std::strerror(EFBIG)), std::string::npos) << full.errors;
    EXPECT_EQ(readFile(save), "7");
    EXPECT_TRUE(othersThan({"Status"}).empty()) << "a temporary was left behind";

    const std::string nowhere = (folder / "fehlt/Status").string();
    const ChildProcess::Result missing =
        ChildProcess::run([&] { return replaceFile(nowhere, "12") ? 1 : 0; }, {});
    EXPECT_EQ(missing.code, 0);
    EXPECT_NE(missing.errors.find(nowhere), std::string::npos) << missing.errors;
    EXPECT_NE(missing.errors.find(std::strerror(ENOENT)), std::string::npos) << missing.errors;

    // A save that works says nothing.
    const ChildProcess::Result fine = ChildProcess::run([&] { return replaceFile(save, "12") ? 1 : 0; }, {});
    EXPECT_EQ(fine.code, 1);
    EXPECT_EQ(fine.errors, "");
}

TEST_F(FileReplacement, AnOldFileThatDidNotReadCleanlyIsKeptBesideTheNewOne) {
    writeFile(save, "Level drei");
    const ChildProcess::Result first = ChildProcess::run(
        [&] { return replaceFile(save, "0", "did not read as a level number") ? 1 : 0; }, {});
    EXPECT_EQ(first.code, 1);
    EXPECT_EQ(readFile(save), "0");
    EXPECT_EQ(readFile(keptOldPath(save)), "Level drei");
    EXPECT_EQ(keptOldPath(save), save + ".alt");
    EXPECT_NE(first.errors.find("did not read as a level number"), std::string::npos) << first.errors;
    EXPECT_NE(first.errors.find(save + ".alt"), std::string::npos) << first.errors;

    // Only the latest such copy is kept.
    writeFile(save, "vier");
    EXPECT_TRUE(replaceFile(save, "0", "did not read as a level number"));
    EXPECT_EQ(readFile(keptOldPath(save)), "vier");

    // When it cannot be kept, the old file stays where it is and the save fails.
    writeFile(save, "fuenf");
    fs::remove(keptOldPath(save));
    fs::create_directories(keptOldPath(save) + "/belegt");
    const ChildProcess::Result blocked = ChildProcess::run(
        [&] { return replaceFile(save, "0", "did not read as a level number") ? 1 : 0; }, {});
    EXPECT_EQ(blocked.code, 0);
    EXPECT_EQ(readFile(save), "fuenf");
    EXPECT_NE(blocked.errors.find(save), std::string::npos) << blocked.errors;
}

} // namespace
