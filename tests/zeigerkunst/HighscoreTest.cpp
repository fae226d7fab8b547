#include "Highscore.hpp"
#include "ChildProcess.hpp"
#include "FreshTrainer.hpp"
#include "FullDisk.hpp"
#include "Trainer.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeigerkunst {

namespace {

using ZeigerkunstHighscoredatei = FreshTrainer;

// The end screen's lines as the trainer has them: with the font, so that they have a width
// and a height that centring and spacing can get wrong.
class ZeigerkunstEndliste : public FreshTrainer {
protected:
    void SetUp() override {
        FreshTrainer::SetUp();
        Trainer(highscorePath()).start();
    }
};

struct ReadCase {
    const char* name;
    std::string content;
    StoredList expected;
    bool clean; // the values read are all the file holds: a rewrite loses nothing
};

TEST(ZeigerkunstHighscore, ReadsWhatItCanAndCountsTheRestAsZero) {
    const std::string ten = "10\n9\n8\n7\n6\n5\n4\n3\n2\n1\n";
    const ReadCase cases[] = {
        {"empty", "", {}, true},
        {"three values", "300\n-2.5\n1e3\n", {300.f, -2.5f, 1000.f}, true},
        {"ten written lines", "1234.5\n-31020.6\n0\n0\n0\n0\n0\n0\n0\n0\n", {1234.5f, -31020.6f}, true},
        {"more than ten", ten + "99\n98\n", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, false},
        {"no final newline", "5\n6", {5.f, 6.f}, true},
        {"CRLF line ends", "10\r\n9\r\n8\r\n", {10.f, 9.f, 8.f}, true},
        {"leading blanks and blank lines", "  \n\n  42\n\t7\n", {42.f, 7.f}, true},
        {"garbage in the middle stops reading", "1\n2\nabc\n4\n5\n", {1.f, 2.f}, false},
        {"a number with trailing garbage", "12abc\n4\n", {12.f}, false},
        {"nan", "3\nnan\n4\n", {3.f}, false},
        {"inf", "3\ninf\n4\n", {3.f}, false},
        {"minus inf", "-inf\n4\n", {}, false},
        {"too large for a float", "3\n1e999\n4\n", {3.f}, false},
        {"a huge line of digits", std::string(100000, '7') + "\n4\n", {}, false},
        {"a huge line of blanks before a value", "8\n" + std::string(100000, ' ') + "4\n", {8.f}, false},
        {"binary", std::string("\0\x01\xff\n3\n", 5), {}, false},
    };
    for (const ReadCase& c : cases) {
        std::istringstream in(c.content);
        bool clean = !c.clean;
        EXPECT_EQ(readHighscores(in, &clean), c.expected) << c.name;
        EXPECT_EQ(clean, c.clean) << c.name;
    }
}

TEST(ZeigerkunstHighscore, AValueCutOffByTheReadingLimitIsNotTaken) {
    // The value stands across the end of what is looked at; its first digits alone would be a
    // different number.
    std::istringstream in(std::string(4093, ' ') + "123456\n");
    EXPECT_EQ(readHighscores(in), StoredList{});
}

TEST_F(ZeigerkunstHighscoredatei, AMissingOrUnreadableFileIsTenZeros) {
    EXPECT_EQ(readHighscores(highscorePath()), StoredList{});
    // A folder where the file should be.
    EXPECT_EQ(readHighscores(path("")), StoredList{});
}

struct SortCase {
    const char* name;
    RankedList values;
    float runScore;
    RankedList sorted;
    int marked;
};

TEST(ZeigerkunstHighscore, SortsDescendingAndMarksTheFirstEqualValue) {
    const SortCase cases[] = {
        {"all zero, run below",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5},
         -5,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5},
         10},
        {"run on top", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 100}, 100, {100, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 0},
        {"run in the middle of an unsorted file",
         {3, 9, 1, 7, 5, 0, 0, 0, 0, 0, 4},
         4,
         {9, 7, 5, 4, 3, 1, 0, 0, 0, 0, 0},
         3},
        {"run equal to a stored value: the stored one is first and marked",
         {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 5},
         5,
         {9, 8, 7, 6, 5, 5, 4, 3, 2, 1, 0},
         4},
        {"negative values",
         {-1, -300.5f, -2, 0, 0, 0, 0, 0, 0, 0, -31020.6f},
         -31020.6f,
         {0, 0, 0, 0, 0, 0, 0, -1, -2, -300.5f, -31020.6f},
         10},
    };
    for (const SortCase& c : cases) {
        RankedList values = c.values;
        bubbleSortDescending(values);
        EXPECT_EQ(values, c.sorted) << c.name;
        EXPECT_EQ(markedLine(values, c.runScore), c.marked) << c.name;
    }
    EXPECT_EQ(markedLine(RankedList{}, 1.f), -1);
}

struct NotationCase {
    float value;
    const char* listText;
    const char* fileText;
};

TEST(ZeigerkunstHighscore, ListAndFileNotation) {
    const NotationCase cases[] = {
        {0.f, "0.000000", "0\n"},
        {1234.5f, "1234.500000", "1234.5\n"},
        {-31020.6f, "-31020.599609", "-31020.6\n"},
        {299.9f, "299.899994", "299.9\n"},
        {1234567.f, "1234567.000000", "1.23457e+06\n"},
        {-0.000125f, "-0.000125", "-0.000125\n"},
    };
    for (const NotationCase& c : cases) {
        EXPECT_EQ(listString(c.value), c.listText);
        EXPECT_EQ(fileLine(c.value), c.fileText);
    }
}

TEST_F(ZeigerkunstHighscoredatei, AWrittenFileReadsBackTheSame) {
    const RankedList values{98765.4f,  1234.5f,  299.9f,    0.f,   -0.5f, -17.f,
                            -31020.6f, -65000.f, -99999.9f, -1e6f, -2e6f};
    ASSERT_TRUE(writeHighscores(highscorePath(), values));
    EXPECT_EQ(readFile(highscorePath()),
              "98765.4\n1234.5\n299.9\n0\n-0.5\n-17\n-31020.6\n-65000\n-99999.9\n-1e+06\n");
    const StoredList back = readHighscores(highscorePath());
    for (int i = 0; i < StoredScores; ++i)
        EXPECT_EQ(fileLine(back[i]), fileLine(values[i])) << "line " << i;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(highscorePath()).parent_path()))
        EXPECT_EQ(entry.path().filename().string().rfind("Highscore.txt.neu", 0), std::string::npos)
            << entry.path() << ": a temporary file is left behind";
}

TEST_F(ZeigerkunstHighscoredatei, AFailedWriteLeavesTheOldList) {
    const std::string old = "5\n4\n3\n2\n1\n0\n0\n0\n0\n0\n";
    writeFile(highscorePath(), old);
    {
        // The disk takes no more bytes, so the new list cannot be written.
        const FullDisk full;
        EXPECT_FALSE(writeHighscores(highscorePath(), RankedList{100.f}));
    }
    EXPECT_EQ(readFile(highscorePath()), old);
}

TEST_F(ZeigerkunstHighscoredatei, EmptyingLeavesAnEmptyFile) {
    writeFile(highscorePath(), "5\n4\n");
    EXPECT_TRUE(emptyHighscores(highscorePath()));
    EXPECT_EQ(readFile(highscorePath()), "");
    // Emptying when there is no file yet leaves one as well.
    EXPECT_TRUE(emptyHighscores(path("Neu.txt")));
    EXPECT_EQ(readFile(path("Neu.txt")), "");
}

TEST_F(ZeigerkunstHighscoredatei, EmptyingNeverEmptiesAFileALinkLeadsTo) {
    const std::string elsewhere = path("anderswo.txt");
    writeFile(elsewhere, "nicht anfassen");
    std::filesystem::create_symlink(elsewhere, highscorePath());
    EXPECT_TRUE(emptyHighscores(highscorePath()));
    EXPECT_EQ(readFile(elsewhere), "nicht anfassen");
    EXPECT_FALSE(std::filesystem::is_symlink(highscorePath()));
    EXPECT_EQ(readFile(highscorePath()), "");
}

TEST_F(ZeigerkunstHighscoredatei, WithoutAFileTheListIsZerosAndTheRunAndTheFileIsCreated) {
    score = 123.25f;
    buildAndSaveHighscores(highscorePath());
    EXPECT_EQ(listTexts[0].getString().toAnsiString(), "123.250000");
    for (int i = 1; i < ListLines; ++i)
        EXPECT_EQ(listTexts[i].getString().toAnsiString(), "0.000000") << "line " << i;
    EXPECT_EQ(readFile(highscorePath()), "123.25\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
}

TEST_F(ZeigerkunstEndliste, TheRunsLineIsMarkedAndEveryLineCentredAtItsPlace) {
    writeFile(highscorePath(), "900\n800\n700\n600\n500\n400\n300\n200\n100\n50\n");
    score = 400.f; // equal to a stored value, which stays first and carries the mark
    buildAndSaveHighscores(highscorePath());
    for (int i = 0; i < ListLines; ++i) {
        const sf::Text& line = listTexts[i];
        const bool marked = i == 5;
        EXPECT_EQ(line.getStyle(), marked ? sf::Text::Bold | sf::Text::Underlined : sf::Text::Regular)
            << "line " << i;
        EXPECT_EQ(line.getFillColor(), marked ? sf::Color(255, 150, 150, 255) : sf::Color::White) << i;
        EXPECT_FLOAT_EQ(line.getPosition().y, 40.f + 50.f * i);
        ASSERT_GT(line.getLocalBounds().width, 50.f) << "line " << i;
        EXPECT_NEAR(line.getPosition().x + line.getLocalBounds().width / 2.f, 400.f, 0.01f) << "line " << i;
        if (i > 0) {
            const sf::FloatRect above = listTexts[i - 1].getGlobalBounds();
            EXPECT_LT(above.top + above.height, line.getGlobalBounds().top) << "line " << i << " overlaps";
        }
    }
    EXPECT_EQ(readFile(highscorePath()), "900\n800\n700\n600\n500\n400\n400\n300\n200\n100\n");
}

TEST_F(ZeigerkunstHighscoredatei, ARunBelowAllStoredValuesIsTheLastLineAndLeavesTheFileAsItWas) {
    const std::string old = "900\n800\n700\n600\n500\n400\n300\n200\n100\n50\n";
    writeFile(highscorePath(), old);
    score = -60123.5f;
    buildAndSaveHighscores(highscorePath());
    EXPECT_EQ(listTexts[10].getString().toAnsiString(), "-60123.500000");
    EXPECT_EQ(listTexts[10].getFillColor(), sf::Color(255, 150, 150, 255));
    EXPECT_EQ(listTexts[9].getFillColor(), sf::Color::White);
    EXPECT_EQ(readFile(highscorePath()), old);
}

TEST_F(ZeigerkunstHighscoredatei, AGarbledFileIsWrittenBackAsTenCleanLines) {
    writeFile(highscorePath(), "7\r\nnan\r\n" + std::string(50000, 'x'));
    score = 3.f;
    buildAndSaveHighscores(highscorePath());
    EXPECT_EQ(readFile(highscorePath()), "7\n3\n0\n0\n0\n0\n0\n0\n0\n0\n");
}

TEST_F(ZeigerkunstHighscoredatei, AListThatDidNotReadBackCleanlyIsKeptAsAltAndSaidOnce) {
    struct Case {
        const char* name;
        std::string old;
        bool kept;
    };
    const Case fileCases[] = {
        {"garbled", "7\nnan\n5\n", true},
        {"more than ten values", "10\n9\n8\n7\n6\n5\n4\n3\n2\n1\n0.5\n", true},
        {"three values, as written by hand", "  300\r\n-2.5\n1e3\n", false},
        {"emptied with Entf", "", false},
    };
    for (const Case& testCase : fileCases) {
        std::filesystem::remove(highscorePath() + ".alt");
        writeFile(highscorePath(), testCase.old);
        score = 1.f;
        const ChildProcess::Result first = ChildProcess::run(
            [&] {
                buildAndSaveHighscores(highscorePath());
                return 0;
            },
            {});
        EXPECT_EQ(readFile(highscorePath() + ".alt"), testCase.kept ? testCase.old : "<missing>")
            << testCase.name;
        EXPECT_EQ(first.errors.find("Highscore.txt.alt") != std::string::npos, testCase.kept)
            << testCase.name << ": " << first.errors;
        const ChildProcess::Result second = ChildProcess::run(
            [&] {
                buildAndSaveHighscores(highscorePath());
                return 0;
            },
            {});
        EXPECT_EQ(second.errors, "") << testCase.name << ": the list written is clean";
    }
}

TEST_F(ZeigerkunstHighscoredatei, AListThePlayerCannotReadIsKeptAsAlt) {
    const std::string old = "900\n800\n";
    writeFile(highscorePath(), old);
    ASSERT_EQ(chmod(highscorePath().c_str(), 0), 0);
    ChildProcess::own(std::filesystem::path(highscorePath()).parent_path().string());
    ChildProcess::own(highscorePath());
    score = 5.f;
    const ChildProcess::Result result = ChildProcess::run(
        [&] {
            buildAndSaveHighscores(highscorePath());
            return 0;
        },
        {false, true});
    EXPECT_EQ(result.code, 0);
    EXPECT_NE(result.errors.find(std::strerror(EACCES)), std::string::npos) << result.errors;
    EXPECT_EQ(readFile(highscorePath() + ".alt"), old);
    EXPECT_EQ(readFile(highscorePath()), "5\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
}

TEST_F(ZeigerkunstHighscoredatei, TwoTrainersThatEndTogetherBothEnterTheList) {
    // Two copies of the trainer reach their end screens at the same moment, again and again:
    // each time both results must stand in the list.
    const std::string old = "50\n40\n30\n20\n10\n0\n0\n0\n0\n0\n";
    for (int round = 0; round < 40; ++round) {
        writeFile(highscorePath(), old);
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        pid_t trainers[2];
        for (int t = 0; t < 2; ++t) {
            trainers[t] = fork();
            if (trainers[t] == 0) {
                close(start[1]);
                char nothing;
                if (read(start[0], &nothing, 1) != 0) // returns when the test closes its end
                    _exit(3);
                score = 100.f + static_cast<float>(t);
                buildAndSaveHighscores(highscorePath());
                _exit(0);
            }
        }
        close(start[0]);
        close(start[1]);
        for (pid_t trainer : trainers) {
            int status = 0;
            waitpid(trainer, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        ASSERT_EQ(readFile(highscorePath()), "101\n100\n50\n40\n30\n20\n10\n0\n0\n0\n") << "round " << round;
    }
}

TEST_F(ZeigerkunstEndliste, TheScoreLineStandsCentredBelowTheList) {
    score = -31020.6f;
    buildAndSaveHighscores(highscorePath());
    updateScoreLine();
    EXPECT_EQ(scoreText.getString().toAnsiString(), "-31020.599609 Punkte");
    ASSERT_GT(scoreText.getLocalBounds().width, 100.f);
    EXPECT_NEAR(scoreText.getPosition().x + scoreText.getLocalBounds().width / 2.f, 400.f, 0.01f);
    const sf::FloatRect bounds = scoreText.getGlobalBounds();
    EXPECT_FLOAT_EQ(scoreText.getPosition().y, 590.f - scoreText.getLocalBounds().height);
    // It is a line of its own: the best value still shows above, and the last list line
    // ends before the score line begins.
    EXPECT_EQ(listTexts[0].getString().toAnsiString(), "0.000000");
    const sf::FloatRect last = listTexts[10].getGlobalBounds();
    ASSERT_GT(last.height, 10.f);
    EXPECT_LT(last.top + last.height, bounds.top);
}

} // namespace

} // namespace zeigerkunst
