// The real trainer in a real window. A whole run has its clocks standing and jumping on by
// whole exercises: it takes seconds instead of two minutes, and its end screen stands for as
// long as a busy machine needs to look and press a key.
#include "Box.hpp"
#include "FullScreenCheck.hpp"
#include "GameProcess.hpp"
#include "Losfolge.hpp"
#include "StandingClock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <sys/stat.h>

namespace zeigerkunst {

namespace {

using namespace std::chrono_literals;

const char* const File = "Zeigerkunst/Highscore.txt";
// Five values no run can reach and five no run can fall to: this run's value must land in
// the middle and push the lowest out. (Without clicks a run loses about 60000 points at the
// starts of the second and third exercise, and at most some 40000 more while following.)
const std::string OldList = "50000\n40000\n30000\n20000\n10000\n-1e+07\n-2e+07\n-3e+07\n-4e+07\n-5e+07\n";

std::vector<float> values(const std::string& text) {
    std::istringstream in(text);
    std::vector<float> read;
    float value;
    while (in >> value)
        read.push_back(value);
    return read;
}

// Starts the trainer with its clocks standing and ends this many exercises: each jump of the
// clocks ends one exercise of 30 s.
void startAndEndExercises(GameProcess& game, StandingClock& clock, int exercises) {
    game.start(clock.options());
    game.waitForWindow("Zeigerkunst");
    game.moveMouse(200, 200);
    for (int exercise = 0; exercise < exercises; ++exercise)
        clock.advance(31.0);
}

// The mark colour (255, 150, 150) in the rows of one list line, across more than a box is
// wide: the target wanders on over the end screen, and its colour may be near the mark's.
bool markShownOnLine(const sf::Image& shot, int line) {
    const unsigned top = 40 + 50 * line;
    const unsigned widestBox = 34;
    unsigned left = shot.getSize().x, right = 0;
    for (unsigned y = top; y < top + 45 && y < shot.getSize().y; ++y)
        for (unsigned x = 250; x < 550; ++x) {
            const sf::Color c = shot.getPixel(x, y);
            if (c.r > 230 && c.g > 130 && c.g < 170 && c.b > 130 && c.b < 170)
                left = std::min(left, x), right = std::max(right, x);
        }
    return right > left + widestBox;
}

// Whether some pixel of the shot has exactly this colour.
bool showsColour(const sf::Image& shot, sf::Color colour) {
    for (unsigned y = 0; y < shot.getSize().y; ++y)
        for (unsigned x = 0; x < shot.getSize().x; ++x)
            if (shot.getPixel(x, y) == colour)
                return true;
    return false;
}

TEST(ZeigerkunstDurchlauf, EveryRunDrawsItsBoxesFromTheSameSequence) {
    // The trainer never seeds the random numbers: its boxes are those of the C library's
    // sequence as it stands at program start (as if seeded with 1). The target and the mouse
    // box are made before main, the next box when the first target is hit; a target keeps its
    // course for 400 ms and draws nothing before, so a quick hit brings the third box.
    std::srand(1);
    const DrawnBox first = nextDrawnBox();
    nextDrawnBox();
    const sf::Color third = nextDrawnBox().colour;

    // The trainer's clocks run fifty times as slow, so there is time to aim while the first
    // target still keeps its course (400 ms of its time, 20 s here), even when a busy machine
    // is slow to open the window.
    GameProcess::Options slower;
    slower.timeFactor = 0.02;
    GameProcess game("Zeigerkunst");
    game.start(slower);
    game.waitForWindow("Zeigerkunst");
    const double seconds =
        std::chrono::duration<double>(GameProcess::Clock::now() - game.startedAt()).count();
    ASSERT_LT(seconds * slower.timeFactor, 0.3) << "the window came too late for a quick hit";
    const float gone = static_cast<float>(seconds * slower.timeFactor + 0.02); // the next frame's too
    const sf::Vector2f place = first.position + clampStep(first.position, first.size, first.velocity * gone);
    game.click(static_cast<int>(place.x + first.size.x / 2.f),
               static_cast<int>(place.y + first.size.y / 2.f));
    // At this pace the trainer shows a frame a second or so.
    EXPECT_TRUE(game.waitForScreen([&](const sf::Image& shot) { return showsColour(shot, third); }, 10s))
        << "no box of colour " << int(third.r) << ", " << int(third.g) << ", " << int(third.b)
        << " after the hit";
}

TEST(ZeigerkunstDurchlauf, AWholeRunRanksItsScoreSavesTheListAndEndsByItself) {
    GameProcess game("Zeigerkunst");
    game.writeDataFile(File, OldList);
    // The list is saved when the end screen begins, after three exercises of 30 s: not after
    // two. A last jump of the clocks ends the end screen's 30 s as well.
    StandingClock clock;
    startAndEndExercises(game, clock, 2);
    EXPECT_EQ(game.windowSize(), std::make_pair(800u, 600u));
    EXPECT_EQ(game.readDataFile(File), OldList) << "saved before the third exercise ended";
    clock.advance(31.0);
    ASSERT_TRUE(GameProcess::waitUntil([&] { return game.readDataFile(File) != OldList; }, 10s))
        << game.evidence();
    const std::string saved = game.readDataFile(File).value_or("");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 10) << saved;
    const std::vector<float> now = values(saved);
    ASSERT_EQ(now.size(), 10u) << saved;
    EXPECT_TRUE(std::is_sorted(now.rbegin(), now.rend())) << saved;
    const std::vector<float> old = values(OldList);
    // The top five and the next four stay; the new line stands between them.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(now[i], old[i]) << saved;
    for (int i = 6; i < 10; ++i)
        EXPECT_EQ(now[i], old[i - 1]) << saved;
    EXPECT_EQ(std::find(old.begin(), old.end(), now[5]), old.end()) << "this run's value: " << now[5];
    EXPECT_LT(now[5], 0.f) << "the unclicked targets' ages are charged";

    // The end screen shows the list with this run's line marked.
    const std::optional<sf::Image> shot =
        game.waitForScreen([](const sf::Image& image) { return markShownOnLine(image, 5); }, 10s);
    EXPECT_TRUE(shot.has_value()) << "no marked sixth line on the end screen";

    // Entf empties the file and the end screen stays, until it closes by itself 30 s on.
    game.pressKey("Delete");
    EXPECT_TRUE(GameProcess::waitUntil([&] { return game.readDataFile(File) == std::string(); }, 2s));
    clock.advance(29.0);
    EXPECT_TRUE(game.running()) << "the end screen closed before its 30 s";
    clock.advance(2.0);
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "the end screen did not close by itself";
    EXPECT_TRUE(status->success()) << status->describe();
    EXPECT_EQ(game.readDataFile(File), std::string());
}

TEST(ZeigerkunstDurchlauf, EscapeDuringAnExerciseLeavesTheFileAlone) {
    // Written by hand, so a rewrite by the program would not look the same.
    const std::string handWritten = "100000.0\r\n  7\r\n";
    GameProcess game("Zeigerkunst");
    game.writeDataFile(File, handWritten);
    // Into the third exercise, which lasts until the key comes, however slow the machine.
    StandingClock clock;
    startAndEndExercises(game, clock, 2);
    game.pressKey("Escape");
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(5s);
    ASSERT_TRUE(status.has_value()) << "Escape did not end the trainer";
    EXPECT_TRUE(status->success()) << status->describe();
    EXPECT_EQ(game.readDataFile(File), handWritten);
}

// Sixty frames a second in the first exercise: in the first window, in the full screen and in
// the window made anew, as FullScreenCheck::paceInEveryWindow holds each of them.
TEST(ZeigerkunstDurchlauf, KeepsToSixtyFramesASecondInEveryWindowItMakes) {
    GameProcess game("Zeigerkunst");
    game.start();
    game.waitForWindow("Zeigerkunst");
    EXPECT_EQ(FullScreenCheck::paceInEveryWindow(game, "Zeigerkunst", 60.0, 40.0, 2s), "") << game.evidence();
}

TEST(ZeigerkunstDurchlauf, AGarbledListIsKeptAsAltWhenTheNewOneIsSaved) {
    // Edited by hand and spoilt; only its first value reads.
    const std::string spoilt = "90000\nneunzig\n80000\n";
    GameProcess game("Zeigerkunst");
    game.writeDataFile(File, spoilt);
    const std::string list = game.dataDir() + "/" + File;
    ASSERT_EQ(chmod(list.c_str(), 0600), 0);
    // To the end screen.
    StandingClock clock;
    startAndEndExercises(game, clock, 3);
    ASSERT_TRUE(GameProcess::waitUntil([&] { return game.readDataFile(File) != spoilt; }, 10s))
        << game.evidence();
    EXPECT_EQ(game.readDataFile(std::string(File) + ".alt"), spoilt) << "the player's list is lost";
    EXPECT_NE(game.log().find("Highscore.txt.alt"), std::string::npos) << game.log();
    const std::vector<float> now = values(game.readDataFile(File).value_or(""));
    ASSERT_EQ(now.size(), 10u);
    EXPECT_EQ(now[0], 90000.f);
    struct stat saved {};
    ASSERT_EQ(stat(list.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, 0600u) << "the list lost its permissions";
    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(5s);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->success()) << status->describe();
}

TEST(ZeigerkunstDurchlauf, ClosingTheWindowEndsTheTrainer) {
    GameProcess game("Zeigerkunst");
    game.start();
    game.waitForWindow("Zeigerkunst");
    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(5s);
    ASSERT_TRUE(status.has_value()) << "closing did not end the trainer";
    EXPECT_TRUE(status->success()) << status->describe();
    EXPECT_FALSE(game.dataFileExists(File));
}

} // namespace

} // namespace zeigerkunst
