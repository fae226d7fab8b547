// How a game (STARTED_GAME, its window titled STARTED_TITLE) starts where a start can go wrong:
// no display to show the window on, a starter that left SIGCHLD ignored (the game's sound
// check waits for a child of its own), and output into a pipe that nobody reads. A start that
// cannot go on says why and ends with exit status 1; one that can go on shows its window.
#include "GameProcess.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr auto FirstWindow = 30000ms; // a cold start under AddressSanitizer on a busy machine

const std::string Program = STARTED_GAME; // its tests are START_SUITE
const std::string WindowTitle = STARTED_TITLE;

struct MissingDisplay {
    const char* display; // the DISPLAY setting the game is started with
    const char* said;    // what its line on standard error names
};

TEST(START_SUITE, WithoutADisplayItSaysWhyAndEndsWithStatusOne) {
    const MissingDisplay cases[] = {
        {"", "no display is set"},
        {":59999", "the display \":59999\" cannot be opened"}, // no such display on this machine
    };
    for (const MissingDisplay& c : cases) {
        GameProcess game(Program);
        GameProcess::Options options;
        options.environment = {{"DISPLAY", c.display}};
        game.start(options);
        const std::optional<GameProcess::ExitStatus> status = game.waitForExit(FirstWindow);
        ASSERT_TRUE(status) << "DISPLAY=" << c.display << ": still running\n" << game.evidence();
        EXPECT_TRUE(status->exited && status->code == 1)
            << "DISPLAY=" << c.display << ": " << status->describe() << "\n"
            << game.evidence();
        EXPECT_NE(game.log().find(Program + ": " + c.said), std::string::npos)
            << "DISPLAY=" << c.display << "\n"
            << game.log();
    }
}

// Starts the game through a starter that becomes it (same process), sees its window and closes
// it by its close box: the game then ends with exit status 0.
void showsItsWindowThrough(const std::string& starter, std::vector<std::string> arguments) {
    GameProcess game(starter);
    GameProcess::Options options;
    arguments.push_back(std::string(TEST_BIN_DIR) + "/" + Program);
    options.arguments = arguments;
    game.start(options);
    game.waitForWindow(WindowTitle, FirstWindow);
    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit(10s);
    ASSERT_TRUE(status) << "still running after the close box\n" << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe() << "\n" << game.evidence();
}

TEST(START_SUITE, StartedWithSigchldIgnoredItShowsItsWindow) {
    // env leaves SIGCHLD ignored and becomes the game, as some starters do.
    showsItsWindowThrough("/usr/bin/env", {"--ignore-signal=CHLD"});
}

TEST(START_SUITE, WithItsOutputToAPipeNobodyReadsItStillShowsItsWindow) {
    // perl makes a pipe, closes its reading end and becomes the game with its output going
    // into the pipe: the game's first line (SFML's about vertical sync, on this display) goes
    // to nobody.
    showsItsWindowThrough("/usr/bin/perl",
                          {"-e", "pipe(my $r, my $w) or die; close $r;"
                                 " open(STDOUT, '>&', $w) or die; open(STDERR, '>&', $w) or die;"
                                 " exec @ARGV"});
}

} // namespace
