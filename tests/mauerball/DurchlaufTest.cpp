// Plays the real brick game in a window on the test display, with level files of the test's
// own in its copy of Daten/.
#include "ColourComparison.hpp"
#include "FullScreenCheck.hpp"
#include "GameProcess.hpp"
#include "MauerballProcess.hpp"
#include "StandingClock.hpp"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace mauerball {

using namespace std::chrono_literals;

namespace {

constexpr auto FirstWindow = 30000ms; // a cold start under AddressSanitizer on a busy machine
constexpr auto Reaction = 10000ms;

const char* const Status = "Mauerball/Level/Status";

// The buttons' middles, from their places: (10, 708) 250 x 50, (400, 708) 244 x 50,
// (814, 708) 200 x 50.
const sf::Vector2i ResetMiddle(135, 733);
const sf::Vector2i RestartMiddle(522, 733);
const sf::Vector2i QuitMiddle(914, 733);

// A level file of 225 cells, empty but for one P brick at (column, row).
std::string onlyP(int column, int row) {
    std::string grid;
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 15; ++c)
            grid += c == column && r == row ? 'P' : '.';
        grid += '\n';
    }
    return grid;
}

// Pixels in an area that show something other than the bare backdrop.
int drawnIn(const sf::Image& shot, const sf::Image& backdrop, sf::IntRect area) {
    int n = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            n += colourDistance(shot.getPixel(x, y), backdrop.getPixel(x, y)) > 60 ? 1 : 0;
    return n;
}

// Whether the four paddles stand where the pointer at (mx, my) puts them, and nowhere else
// along the edges. A paddle is 100 long and 14 thick: the flat ones centred on mx along the
// top and bottom (the bottom one seen below the buttons' outlines, in its last four rows),
// the upright ones centred on my along the sides. The edges' stretches near the score, the
// level and the corners are left out, where texts stand.
std::string paddlesAt(const sf::Image& shot, const sf::Image& backdrop, int mx, int my) {
    struct Stripe {
        const char* name;
        sf::IntRect paddle;
        sf::IntRect strip; // the edge around it
    } strips[] = {
        {"top", {mx - 50, 0, 100, 14}, {180, 0, 680, 14}},
        {"bottom", {mx - 50, 764, 100, 4}, {80, 764, 860, 4}},
        {"left", {0, my - 50, 14, 100}, {0, 80, 14, 610}},
        {"right", {1010, my - 50, 14, 100}, {1010, 80, 14, 610}},
    };
    std::string wrong;
    for (const Stripe& s : strips) {
        const int inside = drawnIn(shot, backdrop, s.paddle);
        const int along = drawnIn(shot, backdrop, s.strip);
        const int area = s.paddle.width * s.paddle.height;
        if (inside < area * 8 / 10 || along > inside + area / 20)
            wrong += std::string(s.name) + ": " + std::to_string(inside) + " of " + std::to_string(area) +
                     " pixels of the paddle drawn, " + std::to_string(along - inside) + " beside it; ";
    }
    return wrong;
}

class MauerballDurchlauf : public MauerballProcess {};

TEST_F(MauerballDurchlauf, TheCountdownShowsItsDigitsThenPlayBegins) {
    // At the game's own pace: the five digits begin when the level has loaded, after the window
    // opened, and a busy machine may take a second or two for that; two of them must be seen.
    game.writeDataFile("Mauerball/Level/0.mb", onlyP(14, 0));
    game.start();
    game.waitForWindow("Mauerball", FirstWindow);
    EXPECT_EQ(game.windowSize(), std::make_pair(1024u, 768u));
    const std::optional<sf::Image> first =
        game.waitForScreen([](const sf::Image& s) { return countIn(s, countdownRed) > 200; }, Reaction);
    ASSERT_TRUE(first.has_value()) << "no countdown digit\n" << game.evidence();
    // The next digit looks different; then the digits go.
    const std::vector<bool> shown = redPixels(*first);
    EXPECT_TRUE(game.waitForScreen(
        [&](const sf::Image& s) {
            return countIn(s, countdownRed) > 200 && anotherDigit(shown, redPixels(s));
        },
        Reaction))
        << "the digit did not change";
    EXPECT_TRUE(
        game.waitForScreen([](const sf::Image& s) { return countIn(s, countdownRed) == 0; }, Reaction))
        << "the countdown did not end";
    closeAndSeeItEndWell();
}

// Sixty frames a second while a level plays: in the first window, in the full screen and in
// the window made anew, as FullScreenCheck::paceInEveryWindow holds each of them.
TEST_F(MauerballDurchlauf, KeepsToSixtyFramesASecondInEveryWindowItMakes) {
    game.writeDataFile("Mauerball/Level/0.mb", onlyP(14, 0));
    game.start();
    game.waitForWindow("Mauerball", FirstWindow);
    game.moveMouse(500, 400);
    EXPECT_EQ(FullScreenCheck::paceInEveryWindow(game, "Mauerball", 60.0, 40.0, 2s), "") << game.evidence();
}

TEST_F(MauerballDurchlauf, ALevelThatPlaysItselfAdvancesAndTheGameIsThrough) {
    // The ball leaves (75, 384) up and to the left and meets the left paddle at about
    // y 330 (its left side 9 pixels from its centre, the paddle 14 thick). With the paddle
    // centred at y 325 it leaves 5 to 9 degrees downward and meets column 0 at about y 341
    // to 353: the P brick of row 6 (y 333 to 363) is its only brick there. One point: level 1,
    // which has no file.
    game.writeDataFile("Mauerball/Level/0.mb", onlyP(0, 6));
    game.start();
    game.waitForWindow("Mauerball", FirstWindow);
    game.moveMouse(512, 325);
    const std::optional<sf::Image> through = game.waitForScreen(
        [](const sf::Image& s) { return countIn(s, completionYellow) > 200; }, 30000ms, 100ms);
    ASSERT_TRUE(through.has_value()) << "no \"Spiel durchgespielt!\"\n" << game.evidence();
    EXPECT_EQ(game.readDataFile(Status), std::string("1")) << "the new level was not kept at once";
    closeAndSeeItEndWell();
    EXPECT_EQ(game.readDataFile(Status), std::string("1"));
}

TEST_F(MauerballDurchlauf, TheButtonsLeaveTheStatusTheyShould) {
    game.writeDataFile("Mauerball/Level/0.mb", onlyP(14, 0));
    game.writeDataFile("Mauerball/Level/3.mb", onlyP(14, 0));
    game.writeDataFile(Status, "  3\n"); // by hand: the game writes it as "3"
    game.start();
    game.waitForWindow("Mauerball", FirstWindow);
    game.click(RestartMiddle.x, RestartMiddle.y);
    EXPECT_TRUE(
        GameProcess::waitUntil([&] { return game.readDataFile(Status) == std::string("3"); }, Reaction))
        << "\"Neu starten\" did not save level 3";
    game.click(ResetMiddle.x, ResetMiddle.y);
    EXPECT_TRUE(
        GameProcess::waitUntil([&] { return game.readDataFile(Status) == std::string("0"); }, Reaction))
        << "\"Zurücksetzen\" did not save level 0";
    game.writeDataFile(Status, "stale");
    game.click(QuitMiddle.x, QuitMiddle.y);
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(Reaction);
    ASSERT_TRUE(status.has_value()) << "\"Beenden\" did not end the game";
    EXPECT_TRUE(status->success()) << status->describe();
    EXPECT_EQ(game.readDataFile(Status), std::string("0"));
}

TEST_F(MauerballDurchlauf, AGarbledStatusIsKeptAsAltAndALinkBesideItLeadsTheSaveNowhere) {
    game.writeDataFile("Mauerball/Level/0.mb", onlyP(14, 0));
    game.writeDataFile(Status, "Level drei");
    const std::string status = game.dataDir() + "/" + Status;
    ASSERT_EQ(chmod(status.c_str(), 0640), 0);
    // A file elsewhere, and a link to it where the game once wrote its temporary file.
    const std::string victim = game.tempDir() + "/opfer";
    std::ofstream(victim) << "nicht anfassen";
    ASSERT_EQ(symlink(victim.c_str(), (status + ".neu").c_str()), 0);
    // What a game killed while saving left, two minutes ago.
    const std::string leftOver = std::string(Status) + ".neu-k1LLed";
    game.writeDataFile(leftOver, "4");
    const timespec past{std::time(nullptr) - 120, 0};
    const timespec times[2] = {past, past};
    ASSERT_EQ(utimensat(AT_FDCWD, (game.dataDir() + "/" + leftOver).c_str(), times, 0), 0);
    game.start();
    game.waitForWindow("Mauerball", FirstWindow);
    closeAndSeeItEndWell();
    EXPECT_EQ(game.readDataFile(Status), std::string("0"));
    EXPECT_EQ(game.readDataFile(std::string(Status) + ".alt"), std::string("Level drei"))
        << "what the player had is lost\n"
        << game.evidence();
    EXPECT_NE(game.log().find("Level/Status.alt"), std::string::npos) << game.log();
    struct stat saved {};
    ASSERT_EQ(stat(status.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, 0640u) << "the status lost its permissions";
    std::ifstream victimAfter(victim);
    std::string content;
    std::getline(victimAfter, content);
    EXPECT_EQ(content, "nicht anfassen");
    EXPECT_FALSE(game.dataFileExists(leftOver)) << "a killed save's temporary file stays for ever";
}

TEST_F(MauerballDurchlauf, ASaveThatFailsIsSaidAtOnceAndTheGameGoesOn) {
    game.writeDataFile("Mauerball/Level/0.mb", onlyP(14, 0));
    // A folder in the status file's place: no new file can take it.
    ASSERT_TRUE(std::filesystem::create_directory(game.dataDir() + "/" + Status));
    game.start();
    game.waitForWindow("Mauerball", FirstWindow);
    const std::string said = "Cannot save \"../../Daten/Mauerball/Level/Status\"";
    game.click(RestartMiddle.x, RestartMiddle.y);
    EXPECT_TRUE(GameProcess::waitUntil([&] { return game.log().find(said) != std::string::npos; }, Reaction))
        << "\"Neu starten\" failed to save without a word\n"
        << game.evidence();
    EXPECT_TRUE(game.running());
    closeAndSeeItEndWell();
    const std::string log = game.log();
    EXPECT_NE(log.find(said, log.find(said) + 1), std::string::npos)
        << "the save at the end was not reported\n"
        << log;
    for (const auto& entry : std::filesystem::directory_iterator(game.dataDir() + "/Mauerball/Level"))
        EXPECT_EQ(entry.path().filename().string().rfind("Status.neu", 0), std::string::npos) << entry.path();
}

TEST_F(MauerballDurchlauf, ThePaddlesFollowThePointer) {
    // No level file: the game is through at once, so the ball stands still at (75, 384) while
    // the paddles glide after the pointer.
    const sf::Image backdrop = committedPicture("Mauerball/Grafik/Hintergrund.png");
    ASSERT_EQ(backdrop.getSize(), sf::Vector2u(1024, 768));
    game.start();
    game.waitForWindow("Mauerball", FirstWindow);
    for (const sf::Vector2i& at : {sf::Vector2i(300, 200), sf::Vector2i(700, 500)}) {
        game.moveMouse(at.x, at.y);
        std::string last;
        const bool there = static_cast<bool>(game.waitForScreen(
            [&](const sf::Image& s) { return (last = paddlesAt(s, backdrop, at.x, at.y)).empty(); },
            Reaction));
        EXPECT_TRUE(there) << "pointer at " << at.x << ", " << at.y << ": " << last << "\n"
                           << game.evidence();
    }
    closeAndSeeItEndWell();
}

TEST_F(MauerballDurchlauf, TheCountdownShowsFiveDigitsASecondEachAndEndsAtFiveSeconds) {
    // The clocks stand and jump a second at a time: from the level's start a different digit
    // shows at 0, 1, 2, 3 and 4 seconds, and none from 5 on.
    game.writeDataFile("Mauerball/Level/0.mb", onlyP(14, 0));
    StandingClock clock;
    game.start(clock.options());
    game.waitForWindow("Mauerball", FirstWindow);
    std::optional<sf::Image> shot =
        game.waitForScreen([](const sf::Image& s) { return countIn(s, countdownRed) > 200; }, Reaction);
    ASSERT_TRUE(shot.has_value()) << "no digit at the start\n" << game.evidence();
    // A loaded machine may draw the frame that saw the jump a while after it.
    std::vector<bool> before = redPixels(*shot);
    for (int second = 1; second <= 4; ++second) {
        clock.advance(1.0);
        shot = game.waitForScreen(
            [&](const sf::Image& s) {
                return countIn(s, countdownRed) > 200 && anotherDigit(before, redPixels(s));
            },
            Reaction);
        ASSERT_TRUE(shot.has_value()) << "no new digit at " << second << " s\n" << game.evidence();
        before = redPixels(*shot);
    }
    clock.advance(1.0);
    // (The paddles, which glide only when the clocks jump, may show an orange end or two there.)
    EXPECT_TRUE(
        game.waitForScreen([](const sf::Image& s) { return countIn(s, countdownRed) < 20; }, Reaction))
        << "a digit at 5 s\n"
        << game.evidence();
    closeAndSeeItEndWell();
}

TEST_F(MauerballDurchlauf, EscapeEndsTheGameAndSavesTheLevel) {
    game.writeDataFile("Mauerball/Level/0.mb", onlyP(14, 0));
    game.start();
    game.waitForWindow("Mauerball", FirstWindow);
    game.pressKey("Escape");
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(Reaction);
    ASSERT_TRUE(status.has_value()) << "Escape did not end the game";
    EXPECT_TRUE(status->success()) << status->describe();
    EXPECT_EQ(game.readDataFile(Status), std::string("0"));
}

// A logout or shutdown (SIGTERM), Ctrl+C (SIGINT) or a closed terminal (SIGHUP) ends the game
// as its close box does: exit status 0 and the level saved.
class MauerballSignal : public testing::TestWithParam<int> {};

TEST_P(MauerballSignal, EndsTheGameAsItsCloseBoxDoesAndKeepsTheLevel) {
    // The game resumes level 1, whose P brick keeps out of the ball's way; it has read the
    // status file once that level's countdown shows. (Level 0, had it read anything else, has
    // no file: it would show no countdown.) Played up to level 1 instead, the level would hang
    // on the left paddle standing at the pointer when the ball comes, which a busy machine's
    // late pointer cannot promise.
    GameProcess game("Mauerball");
    for (int i = 0; i < 100; ++i)
        game.removeDataFile("Mauerball/Level/" + std::to_string(i) + ".mb");
    game.writeDataFile(Status, "1");
    game.writeDataFile("Mauerball/Level/1.mb", onlyP(14, 0));
    game.start();
    game.waitForWindow("Mauerball", FirstWindow);
    ASSERT_TRUE(
        game.waitForScreen([](const sf::Image& s) { return countIn(s, countdownRed) > 200; }, Reaction))
        << "level 1 did not begin\n"
        << game.evidence();
    // What the game keeps on its way out, not what it wrote on the way.
    game.writeDataFile(Status, "stale");
    ASSERT_EQ(kill(game.programPid(), GetParam()), 0) << std::strerror(errno);
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(Reaction);
    ASSERT_TRUE(status.has_value()) << "still running after the signal\n" << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe();
    EXPECT_EQ(game.readDataFile(Status), std::string("1"));
}

INSTANTIATE_TEST_SUITE_P(LogoutCtrlCAndHangUp, MauerballSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "SIGTERM"
                                                : info.param == SIGINT ? "SIGINT"
                                                                       : "SIGHUP");
                         });

} // namespace

} // namespace mauerball
