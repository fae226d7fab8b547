// The real battle in a real window on the test display: the bar, pieces that enter and fall,
// steering, pausing, a new game, a lost game and the automatic restart, the full screen by
// the box and by F11, and the three ways out.
#include "BoardShot.hpp"
#include "ColourComparison.hpp"
#include "FullScreenCheck.hpp"
#include "GameProcess.hpp"
#include "StandingClock.hpp"
#include "WindowIdentity.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Window.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace wabenfall {

using namespace std::chrono_literals;

namespace {

const std::string Title = "Wabenfall-Battle 1.0 - Winterfest-Edition";
constexpr auto FirstWindow = 30000ms; // a cold start under AddressSanitizer on a busy machine

// Mean x of the stones in one half of the board (columns below or from 8).
std::optional<float> meanX(const std::vector<sf::Vector2i>& cells, bool rightHalf) {
    float sum = 0.f;
    int count = 0;
    for (const auto& cell : cells)
        if ((cell.x >= 8) == rightHalf) {
            sum += static_cast<float>(cellCentre(cell.x, cell.y).x);
            ++count;
        }
    if (count == 0)
        return std::nullopt;
    return sum / static_cast<float>(count);
}

// Strong red of "Verloren" (255, 0, 0, 200) in the band around the window's middle.
bool showsLost(const sf::Image& shot) {
    for (unsigned y = 300; y < 380; ++y)
        for (unsigned x = 150; x < 650; ++x) {
            const sf::Color p = shot.getPixel(x, y);
            if (p.r > 190 && p.g < 60 && p.b < 60)
                return true;
        }
    return false;
}

// The check mark is white inside the 18 x 18 square whose top-left corner is given.
bool checkedAt(const sf::Image& shot, int left, int top) {
    // The long stroke passes (14, 7) inside the square; the night behind it is dark blue.
    const sf::Color p = shot.getPixel(left + 14, top + 7);
    return p.r > 200 && p.g > 200 && p.b > 200;
}

bool sameBoard(const sf::Image& a, const sf::Image& b) {
    for (unsigned y = BoardY; y < BoardY + 368; ++y)
        for (unsigned x = BoardX; x < BoardX + 448; ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y))
                return false;
    return true;
}

class WabenfallDurchlauf : public testing::Test {
protected:
    void start(double timeFactor = 1.0) {
        GameProcess::Options options;
        options.timeFactor = timeFactor;
        game.start(options);
        game.waitForWindow(Title, FirstWindow);
        game.moveMouse(400, 100);
    }

    // Waits for a screen on which the predicate holds.
    sf::Image screenWhere(const std::function<bool(const sf::Image&)>& predicate,
                          std::chrono::milliseconds timeout, const std::string& what) {
        if (const std::optional<sf::Image> shot = game.waitForScreen(predicate, timeout))
            return *shot;
        const sf::Image last = game.screenshot();
        ADD_FAILURE() << "never saw: " << what << "\n" << game.evidence();
        return last;
    }

    // A battle of the test's own, from its first pieces in row 0 on: the program's first
    // battle ticks from the start, and a busy machine may draw its first frame only once those
    // pieces have fallen on. So once that battle's stones stand below the top rows (where they
    // stay until the board is replaced), "Neues Spiel", and the new board's first pieces.
    sf::Image freshBattle() {
        screenWhere([](const sf::Image& s) { return !stones(s, 2, Rows - 1).empty(); }, 10000ms,
                    "the program's first battle under way");
        game.click(400 + 60, 567 + 12); // the middle of "Neues Spiel" at (400, 567), 120 x 25
        game.moveMouse(400, 100);
        return screenWhere(
            [](const sf::Image& s) { return stones(s, 0, 1).size() == 8 && stones(s, 2, Rows - 1).empty(); },
            5000ms, "both straight pieces of the new battle in row 0");
    }

    // Screenshots until one satisfies the predicate, and when that happened on the screen: after
    // the start of the screenshot before (which did not show it) and before the end of this one.
    struct Seen {
        sf::Image shot;
        std::chrono::steady_clock::time_point after, before;
    };
    std::optional<Seen> seenWhen(const std::function<bool(const sf::Image&)>& predicate,
                                 std::chrono::milliseconds timeout) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        auto previous = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() < until) {
            const auto started = std::chrono::steady_clock::now();
            const sf::Image shot = game.screenshot();
            if (predicate(shot))
                return Seen{shot, previous, std::chrono::steady_clock::now()};
            previous = started;
            std::this_thread::sleep_for(1ms);
        }
        return std::nullopt;
    }

    // Two keys held down together for a while; the screen at the end.
    sf::Image holding(const std::string& first, const std::string& second, std::chrono::milliseconds time) {
        game.keyDown(first);
        game.keyDown(second);
        std::this_thread::sleep_for(time);
        const sf::Image shot = game.screenshot();
        game.keyUp(first);
        game.keyUp(second);
        return shot;
    }

    // Switching the screen makes a new window: waits for the one of this size.
    bool windowOfSize(unsigned width, unsigned height) {
        return GameProcess::waitUntil(
            [&] {
                game.waitForWindow(Title, 5000ms);
                return game.windowSize() == std::pair<unsigned, unsigned>(width, height);
            },
            5000ms, 100ms);
    }

    // The screen once a tick that the clocks' last jump let begin has landed: two looks a
    // moment apart agree.
    sf::Image standing() {
        sf::Image last = game.screenshot();
        for (int look = 0; look < 50; ++look) {
            std::this_thread::sleep_for(200ms);
            const sf::Image now = game.screenshot();
            if (sameBoard(last, now))
                return now;
            last = now;
        }
        ADD_FAILURE() << "the board never stood still\n" << game.evidence();
        return last;
    }

    GameProcess game{"Wabenfall"};
};

TEST_F(WabenfallDurchlauf, OpensItsWindowWithTheBarAndBringsInTheFirstPieces) {
    start();
    EXPECT_EQ(game.windowSize(), (std::pair<unsigned, unsigned>(800, 600)));
    // Both first pieces enter as straight rows in row 0: columns 2 to 5 and 9 to 12.
    const sf::Image first = freshBattle();
    const std::vector<sf::Vector2i> expected = {{2, 0}, {3, 0},  {4, 0},  {5, 0},
                                                {9, 0}, {10, 0}, {11, 0}, {12, 0}};
    EXPECT_EQ(stones(first, 0, 1), expected);
    // "Musik abspielen" at (7, 575) is checked, "Vollbild" at (7, 548) and "Pausiert" and
    // "Steinformationen" (squares from x 775) are not.
    EXPECT_TRUE(checkedAt(first, 7, 575));
    EXPECT_FALSE(checkedAt(first, 7, 548));
    EXPECT_FALSE(checkedAt(first, 775, 548));
    EXPECT_FALSE(checkedAt(first, 775, 575));
    // Then they fall, two rows per tick while nothing is below them.
    screenWhere([](const sf::Image& s) { return stones(s, 0, 1).empty() && stones(s, 2, 14).size() == 8; },
                3000ms, "the pieces falling");
    game.closeWindow();
    auto status = game.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->success()) << status->describe();
}

TEST_F(WabenfallDurchlauf, TheSteeringKeysDriftEachPlayersPiece) {
    start();
    freshBattle();
    // A and the right arrow held: every step goes one row down and half a cell sideways
    // instead of two rows straight down, the left piece to the left and the right one to the right.
    const auto cells = stones(holding("a", "Right", 2000ms));
    const auto leftX = meanX(cells, false);
    const auto rightX = meanX(cells, true);
    ASSERT_TRUE(leftX && rightX);
    // Entered with their middles at x 258..342 (mean 300) and 454..538 (mean 496).
    EXPECT_LT(*leftX, 300.f - 20.f);
    EXPECT_GT(*rightX, 496.f + 20.f);

    // S and the left arrow send the same pieces back the other way.
    const auto cellsBack = stones(holding("s", "Left", 2000ms));
    const auto leftBack = meanX(cellsBack, false);
    const auto rightBack = meanX(cellsBack, true);
    ASSERT_TRUE(leftBack && rightBack);
    EXPECT_GT(*leftBack, *leftX + 20.f);
    EXPECT_LT(*rightBack, *rightX - 20.f);
}

// xdotool as the desktop uses it for keys: they go to whichever window has the focus, and
// the game's window is not given it first.
void desktop(const std::string& words) {
    EXPECT_EQ(std::system(("xdotool " + words).c_str()), 0) << "xdotool " << words;
}

TEST_F(WabenfallDurchlauf, HeldKeysSteerOnlyWhileTheWindowHasTheFocus) {
    start();
    freshBattle();
    // A small window of the test's own beside the game's, like a chat window, takes the focus;
    // the battle pauses.
    sf::Window chat(sf::VideoMode(40, 40), "Plauderei", sf::Style::None);
    chat.setPosition({1230, 10});
    desktop("windowfocus --sync " + std::to_string(chat.getSystemHandle()));
    screenWhere([](const sf::Image& s) { return checkedAt(s, 775, 548); }, 3000ms,
                "the \"Pausiert\" box checked when the focus went");
    {
        // Some three ticks of A and the right arrow held in the other window: steering would
        // set a drift on every stone of both pieces, which the first tick after the pause spends.
        desktop("keydown a Right");
        struct Release {
            ~Release() { desktop("keyup a Right"); }
        } release;
        std::this_thread::sleep_for(1500ms);
    }
    // Back in the game (the keys let go), the Pause key resumes. Not steered, the pieces fall
    // straight down: their stones keep the columns they entered in, their middles at x
    // 258..342 (mean 300) and 454..538 (mean 496).
    game.pressKey("Pause");
    screenWhere([](const sf::Image& s) { return !checkedAt(s, 775, 548); }, 3000ms, "the box unchecked");
    std::this_thread::sleep_for(1500ms);
    const auto elsewhere = stones(game.screenshot());
    const auto leftStill = meanX(elsewhere, false);
    const auto rightStill = meanX(elsewhere, true);
    ASSERT_TRUE(leftStill && rightStill);
    EXPECT_FLOAT_EQ(*leftStill, 300.f) << "A moved the left piece while another window had the focus";
    EXPECT_FLOAT_EQ(*rightStill, 496.f) << "Right moved the right piece while another window had the focus";
    EXPECT_EQ(stones(game.screenshot(), 0, 3).size(), 0u) << "the pieces did not fall";

    // The same keys held with the game's window in the focus steer.
    desktop("windowfocus --sync " + std::to_string(game.window()));
    desktop("keydown a Right");
    struct Release {
        ~Release() { desktop("keyup a Right"); }
    } release;
    std::this_thread::sleep_for(2000ms);
    const auto focused = stones(game.screenshot());
    const auto leftX = meanX(focused, false);
    const auto rightX = meanX(focused, true);
    ASSERT_TRUE(leftX && rightX);
    EXPECT_LT(*leftX, 300.f - 20.f);
    EXPECT_GT(*rightX, 496.f + 20.f);
}

TEST_F(WabenfallDurchlauf, PauseFreezesTheBoardAndPauseAgainResumes) {
    start();
    screenWhere([](const sf::Image& s) { return !stones(s).empty(); }, 5000ms, "the first pieces");
    game.pressKey("Pause");
    screenWhere([](const sf::Image& s) { return checkedAt(s, 775, 548); }, 3000ms,
                "the \"Pausiert\" box checked by the Pause key");
    // A tick that had begun just before the key may still land after the frame with the box;
    // from the next tick on (550 ms) nothing moves.
    std::this_thread::sleep_for(600ms);
    const sf::Image first = game.screenshot();
    std::this_thread::sleep_for(1200ms);
    const sf::Image later = game.screenshot();
    EXPECT_TRUE(sameBoard(first, later)) << "the board changed while paused";
    game.pressKey("Pause");
    screenWhere([&](const sf::Image& s) { return !checkedAt(s, 775, 548) && !sameBoard(later, s); }, 3000ms,
                "the box unchecked and the stones moving again");
}

// The board's picture with its 2-pixel frame, which the veil of a pause lies over, and the box
// around the word "Pause" (80 pixels high) in its middle.
const sf::IntRect VeiledBoard(BoardX - 2, BoardY - 2, 452, 372);
const sf::IntRect PauseWord(BoardX - 2 + 226 - 130, BoardY - 2 + 186 - 45, 260, 90);
const sf::Color PauseVeil(0, 0, 0, 128);

// What differs on the board from the unpaused shot under the veil: pixels that are not the
// shot's, darkened, outside the word; and the white pixels of the word. A stone lying
// anywhere is darkened with the rest, and nothing under half-transparent black is white.
struct Veiled {
    int wrong = 0;
    int word = 0;
    int whiteOutsideTheWord = 0;
};
Veiled veiled(const sf::Image& unpaused, const sf::Image& paused) {
    Veiled found;
    for (int y = VeiledBoard.top; y < VeiledBoard.top + VeiledBoard.height; ++y)
        for (int x = VeiledBoard.left; x < VeiledBoard.left + VeiledBoard.width; ++x) {
            const sf::Color p = paused.getPixel(x, y);
            const bool white = p.r > 240 && p.g > 240 && p.b > 240;
            if (PauseWord.contains(x, y)) {
                found.word += white ? 1 : 0;
                continue;
            }
            found.whiteOutsideTheWord += white ? 1 : 0;
            found.wrong += colourDistance(p, blendOver(PauseVeil, unpaused.getPixel(x, y))) > 6 ? 1 : 0;
        }
    return found;
}

TEST_F(WabenfallDurchlauf, LosingTheFocusPausesUnderAVeilWithTheBoxCheckedUntilTheKeyOrTheBoxResumes) {
    // The clocks stand and jump only when the test says, so no tick can fall between two looks:
    // whatever moves on the board while paused moved through the pause.
    StandingClock clock;
    game.start(clock.options());
    game.waitForWindow(Title, FirstWindow);
    game.moveMouse(400, 100);
    screenWhere(previewsShown, 10000ms, "the next pieces");
    // A few ticks: the first pieces on their way down the board.
    clock.advance(1.0);
    clock.advance(1.0);
    const sf::Image playing = standing();
    ASSERT_FALSE(checkedAt(playing, 775, 548)) << game.evidence();

    // Another window, like a chat window, takes the focus.
    sf::Window chat(sf::VideoMode(40, 40), "Plauderei", sf::Style::None);
    chat.setPosition({1230, 10});
    desktop("windowfocus --sync " + std::to_string(chat.getSystemHandle()));
    const sf::Image away = screenWhere([](const sf::Image& s) { return checkedAt(s, 775, 548); }, 10000ms,
                                       "the \"Pausiert\" box checked when the focus went");
    const Veiled first = veiled(playing, away);
    EXPECT_EQ(first.wrong, 0) << "the board not as it stood, darkened\n" << game.evidence();
    EXPECT_EQ(first.whiteOutsideTheWord, 0) << game.evidence();
    EXPECT_GT(first.word, 300) << "no white \"Pause\" over the board\n" << game.evidence();
    // The bar beside the board is not veiled: "Musik abspielen" still shows its white check mark.
    EXPECT_TRUE(checkedAt(away, 7, 575)) << game.evidence();

    // Five seconds, nine ticks: the board stands, and stands with the focus back on the game.
    clock.advance(5.0);
    desktop("windowfocus --sync " + std::to_string(game.window()));
    std::this_thread::sleep_for(500ms);
    const sf::Image back = game.screenshot();
    EXPECT_TRUE(checkedAt(back, 775, 548)) << "the focus back resumed the game\n" << game.evidence();
    EXPECT_EQ(veiled(playing, back).wrong, 0) << "stones moved during the pause\n" << game.evidence();

    // The Pause key resumes as it pauses: the board as it stood, unveiled, and then on.
    game.pressKey("Pause");
    const sf::Image resumed = screenWhere([](const sf::Image& s) { return !checkedAt(s, 775, 548); }, 10000ms,
                                          "the box unchecked by the Pause key");
    EXPECT_TRUE(sameBoard(playing, resumed)) << "the board is not as before the pause\n" << game.evidence();
    clock.advance(1.0);
    screenWhere([&](const sf::Image& s) { return !sameBoard(playing, s); }, 10000ms, "the stones falling on");

    // Away once more, and a click on the box resumes.
    const sf::Image before = standing();
    desktop("windowfocus --sync " + std::to_string(chat.getSystemHandle()));
    const sf::Image againAway = screenWhere([](const sf::Image& s) { return checkedAt(s, 775, 548); },
                                            10000ms, "the box checked when the focus went again");
    EXPECT_EQ(veiled(before, againAway).wrong, 0) << game.evidence();
    game.click(775 + 9, 548 + 9);
    const sf::Image clicked = screenWhere([](const sf::Image& s) { return !checkedAt(s, 775, 548); }, 10000ms,
                                          "the box unchecked by a click");
    EXPECT_TRUE(sameBoard(before, clicked)) << game.evidence();
    clock.advance(1.0);
    screenWhere([&](const sf::Image& s) { return !sameBoard(before, s); }, 10000ms, "the stones falling on");
}

TEST_F(WabenfallDurchlauf, NeuesSpielEmptiesTheBoard) {
    start();
    // Wait until the first pieces are well down the board.
    screenWhere([](const sf::Image& s) { return stones(s, 5, 14).size() >= 8; }, 6000ms,
                "pieces down the board");
    game.click(400 + 60, 567 + 12); // the middle of "Neues Spiel" at (400, 567), 120 x 25
    // The new board is empty until its first tick, then holds only the new pieces in row 0.
    screenWhere([](const sf::Image& s) { return stones(s, 3, 14).empty(); }, 3000ms, "an empty board");
}

TEST_F(WabenfallDurchlauf, AGameWithoutInputIsLostStandsStillAndTenSecondsLaterANewOneStarts) {
    // Ten times as fast: a game without input lasts some two to five minutes, here a quarter
    // to half a minute; the ten seconds after a loss last one. (Twenty times as fast left a
    // busy machine's screenshots, a tenth of a second late, two game seconds behind.)
    const double pace = 10.0;
    start(pace);
    const std::optional<Seen> lost = seenWhen(showsLost, 60000ms);
    ASSERT_TRUE(lost) << "never saw \"Verloren\"\n" << game.evidence();
    EXPECT_GE(stones(lost->shot).size(), 20u) << "a lost game leaves a full board";
    // The tick in which the game was lost may still be landing in the frame that first shows
    // "Verloren"; two game seconds on it has long landed. From then on nothing falls on either
    // half while the game waits: four seconds later the board is as it was.
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(2000 / pace)));
    const sf::Image standing = game.screenshot();
    ASSERT_TRUE(showsLost(standing)) << "\"Verloren\" went before the new game\n" << game.evidence();
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(4000 / pace)));
    EXPECT_TRUE(sameBoard(standing, game.screenshot())) << "stones moved after the loss";
    // A fresh board, no "Verloren". At this pace its first pieces leave the top rows within
    // some 50 ms, but for a few hundred the board holds no more than the first pieces or two.
    const std::optional<Seen> fresh =
        seenWhen([](const sf::Image& s) { return !showsLost(s) && stones(s).size() <= 12; }, 10000ms);
    ASSERT_TRUE(fresh) << "never saw the new game\n" << game.evidence();
    // Each came between two screenshots, which a busy machine may take a tenth of a second
    // apart, a game second at this pace: the wait lies between the least and the most those
    // allow.
    const auto gameSeconds = [&](std::chrono::steady_clock::duration d) {
        return std::chrono::duration<double>(d).count() * pace;
    };
    const double least = gameSeconds(fresh->after - lost->before);
    const double most = gameSeconds(fresh->before - lost->after);
    EXPECT_GT(most, 8.5) << "seconds of game time from the loss to the new game, at least " << least;
    EXPECT_LT(least, 12.0) << "seconds of game time from the loss to the new game, at most " << most;
}

// Where a point of the 800 x 600 scene shows on a screen that holds the scene scaled by scale
// with its top-left corner at origin: the screen pixel whose middle falls inside the scene's pixel.
sf::Vector2i onScreen(sf::Vector2i scene, sf::Vector2i origin, float scale) {
    return {origin.x + static_cast<int>((scene.x + 0.5f) * scale),
            origin.y + static_cast<int>((scene.y + 0.5f) * scale)};
}

// One point of the scene that never changes while the game runs, and the colour it must have.
struct Spot {
    std::string what;
    sf::Vector2i scene;
    sf::Color colour;
};

// The night, the board's picture and the bar, as the pictures in Daten/ and the bar's layout
// make them: the board's picture lies with its 2-pixel frame at (172, 162); the frames of the
// boxes (2 pixels) and the buttons (4 pixels) are white at alpha 155 outside their rectangles;
// a check mark is opaque white.
std::vector<Spot> unchangingScene() {
    const sf::Image night = committedPicture("Wabenfall/Grafik/Hintergrund.png");
    const sf::Image board = committedPicture("Wabenfall/Grafik/Spielfeld.png");
    EXPECT_EQ(night.getSize(), sf::Vector2u(800, 600));
    EXPECT_EQ(board.getSize(), sf::Vector2u(452, 372));
    if (night.getSize() != sf::Vector2u(800, 600) || board.getSize() != sf::Vector2u(452, 372))
        return {};
    auto sky = [&](int x, int y) {
        return night.getPixel(x, y);
    };
    auto onBoard = [&](int x, int y) {
        return blendOver(board.getPixel(x - 172, y - 162), night.getPixel(x, y));
    };
    const sf::Color frameWhite(255, 255, 255, 155);
    auto frame = [&](int x, int y) {
        return blendOver(frameWhite, night.getPixel(x, y));
    };
    return {
        {"the moon", {92, 78}, sky(92, 78)},
        {"the sky left of the board", {60, 300}, sky(60, 300)},
        {"the sky between the previews and the board", {400, 110}, sky(400, 110)},
        {"the snow right of the buttons", {560, 545}, sky(560, 545)},
        {"the board's left frame", {173, 300}, onBoard(173, 300)},
        {"the wall (7, 1) of the top wedge", {384, 204}, onBoard(384, 204)},
        {"the wall (7, 13) of the bottom wedge", {384, 492}, onBoard(384, 492)},
        {"the wall (15, 6) on the right", {615, 324}, onBoard(615, 324)},
        {"the \"Vollbild\" square's left side", {6, 557}, frame(6, 557)},
        {"the \"Musik abspielen\" check mark", {21, 582}, sf::Color::White},
        {"the \"Beenden\" button's left side", {287, 579}, frame(287, 579)},
        {"the \"Beenden\" button's top", {337, 564}, frame(337, 564)},
        {"the \"Neues Spiel\" button's right side", {521, 579}, frame(521, 579)},
        {"the \"Pausiert\" square's right side", {794, 557}, frame(794, 557)},
        {"the \"Steinformationen\" square's left side", {774, 584}, frame(774, 584)},
    };
}

// The same while paused: what lies on the board under the veil, the bar beside it as it was.
std::vector<Spot> underThePause(std::vector<Spot> spots) {
    for (Spot& spot : spots)
        if (VeiledBoard.contains(spot.scene))
            spot.colour = blendOver(PauseVeil, spot.colour);
    return spots;
}

sf::Color seenAt(const sf::Image& shot, sf::Vector2i scene, sf::Vector2i origin, float scale) {
    const sf::Vector2i p = onScreen(scene, origin, scale);
    return shot.getPixel(p.x, p.y);
}

constexpr int SceneTolerance = 12; // summed over the three channels: rounding of the blends

bool showsScene(const sf::Image& shot, const std::vector<Spot>& spots, sf::Vector2i origin, float scale) {
    for (const Spot& spot : spots)
        if (colourDistance(seenAt(shot, spot.scene, origin, scale), spot.colour) > SceneTolerance)
            return false;
    return true;
}

void expectScene(const sf::Image& shot, const std::vector<Spot>& spots, sf::Vector2i origin, float scale,
                 const std::string& when) {
    for (const Spot& spot : spots) {
        const sf::Color seen = seenAt(shot, spot.scene, origin, scale);
        EXPECT_LE(colourDistance(seen, spot.colour), SceneTolerance)
            << when << ": " << spot.what << " is (" << int(seen.r) << ", " << int(seen.g) << ", "
            << int(seen.b) << "), not (" << int(spot.colour.r) << ", " << int(spot.colour.g) << ", "
            << int(spot.colour.b) << ")";
    }
}

// Where the bar's labels stand, white letters of size 20: beside the boxes' squares (those on
// the left from x 30, those on the right ending 5 pixels before x 775) and inside the buttons.
struct LabelArea {
    const char* what;
    sf::IntRect scene;
};
const LabelArea Labels[] = {
    {"Vollbild", {30, 550, 60, 16}},  {"Musik abspielen", {30, 577, 140, 16}},
    {"Pausiert", {700, 550, 68, 16}}, {"Steinformationen", {620, 577, 148, 16}},
    {"Beenden", {292, 569, 91, 21}},  {"Neues Spiel", {402, 569, 116, 21}},
};

bool white(sf::Color c) {
    return c.r >= 230 && c.g >= 230 && c.b >= 230;
}

// Each label's area holds white letters, where the night beneath has nothing as bright.
void expectLabels(const sf::Image& shot, sf::Vector2i origin, float scale, const std::string& when) {
    const sf::Image night = committedPicture("Wabenfall/Grafik/Hintergrund.png");
    for (const LabelArea& label : Labels) {
        bool inNight = false, onScreen = false;
        for (int y = label.scene.top; y < label.scene.top + label.scene.height; ++y)
            for (int x = label.scene.left; x < label.scene.left + label.scene.width; ++x) {
                inNight |= white(night.getPixel(x, y));
                onScreen |= white(seenAt(shot, {x, y}, origin, scale));
            }
        EXPECT_FALSE(inNight) << label.what << ": the night is that bright there by itself";
        EXPECT_TRUE(onScreen) << when << ": no label \"" << label.what << "\"";
    }
}

TEST_F(WabenfallDurchlauf, VollbildShowsTheWholeSceneScaledAndBackInTheWindowHoweverOftenSwitched) {
    const std::vector<Spot> spots = unchangingScene();
    ASSERT_FALSE(spots.empty());
    start();
    // Switched only once the game has drawn: its first pieces are on the board.
    screenWhere([](const sf::Image& s) { return !stones(s).empty(); }, 5000ms, "the first pieces");
    const sf::Image first = game.screenshot();
    expectScene(first, spots, {0, 0}, 1.f, "before the first switch");
    expectLabels(first, {0, 0}, 1.f, "before the first switch");
    // The display is 1280 x 1024 and has no 800 x 600 mode: the scene is scaled by 1.6 to
    // 1280 x 960, with black bars of 32 pixels above and below.
    const float scale = 1.6f;
    const sf::Vector2i origin(0, 32);
    for (int round = 1; round <= 2; ++round) {
        const std::string when = "switch " + std::to_string(round);
        game.click(7 + 9, 548 + 9); // inside the "Vollbild" square
        ASSERT_TRUE(windowOfSize(1280, 1024)) << when;
        EXPECT_EQ(WindowIdentity::wrong(game), "") << "the full screen by the box, " << when;
        const sf::Image full = screenWhere(
            [&](const sf::Image& s) {
                if (!showsScene(s, spots, origin, scale))
                    return false;
                for (int row = 0; row < Rows; ++row)
                    if (occupied(s, 9, row, origin, scale))
                        return true;
                return false;
            },
            5000ms, "the whole scene and a stone in the full screen, " + when);
        expectScene(full, spots, origin, scale, "full screen, " + when);
        expectLabels(full, origin, scale, "full screen, " + when);
        for (unsigned x = 0; x < 1280; x += 40) {
            EXPECT_EQ(full.getPixel(x, 5), sf::Color::Black) << "top bar at x " << x;
            EXPECT_EQ(full.getPixel(x, 1018), sf::Color::Black) << "bottom bar at x " << x;
        }
        // The "Vollbild" box is checked now: its mark passes the scene's (21, 555).
        const sf::Vector2i mark = onScreen({21, 555}, origin, scale);
        EXPECT_EQ(full.getPixel(mark.x, mark.y), sf::Color::White)
            << "no check mark in the scaled box, " << when;

        // The box sits at (7, 548) in the scene, at (11, 909) on the screen; its middle at (26, 923).
        game.click(26, 923);
        ASSERT_TRUE(windowOfSize(800, 600)) << when;
        EXPECT_EQ(WindowIdentity::wrong(game), "") << "the window made anew by the box, " << when;
        const sf::Image back = screenWhere(
            [&](const sf::Image& s) {
                return showsScene(s, spots, {0, 0}, 1.f) && !stones(s).empty();
            },
            5000ms, "the whole scene back in the window, " + when);
        expectScene(back, spots, {0, 0}, 1.f, "back in the window, " + when);
        expectLabels(back, {0, 0}, 1.f, "back in the window, " + when);
        EXPECT_FALSE(checkedAt(back, 7, 548)) << when;
    }
}

TEST_F(WabenfallDurchlauf, F11ShowsTheSceneLetterboxedWithTheBoxCheckedTakesClicksThroughItAndComesBack) {
    const std::vector<Spot> spots = unchangingScene();
    ASSERT_FALSE(spots.empty());
    start();
    EXPECT_EQ(WindowIdentity::wrong(game), "") << "the first window";
    screenWhere([](const sf::Image& s) { return !stones(s).empty(); }, 5000ms, "the first pieces");

    // The display is 1280 x 1024: min(1280 / 800, 1024 / 600) = 1.6, the scene 1280 x 960 with
    // black bars of 32 rows above and below.
    const float scale = 1.6f;
    const sf::Vector2i origin(0, 32);
    ASSERT_EQ(FullScreenCheck::switchWithF11(game, Title, {1280, 1024}), "") << game.evidence();
    const sf::Image full =
        screenWhere([&](const sf::Image& s) { return showsScene(s, spots, origin, scale); }, 5000ms,
                    "the whole scene in the full screen after F11");
    expectScene(full, spots, origin, scale, "full screen by F11");
    expectLabels(full, origin, scale, "full screen by F11");
    for (unsigned x = 0; x < 1280; x += 40) {
        EXPECT_EQ(full.getPixel(x, 5), sf::Color::Black) << "top bar at x " << x;
        EXPECT_EQ(full.getPixel(x, 1018), sf::Color::Black) << "bottom bar at x " << x;
    }
    // F11 checked the "Vollbild" box: its mark passes the scene's (21, 555), (34, 920) here.
    EXPECT_EQ(full.getPixel(34, 920), sf::Color::White) << "no check mark in the scaled \"Vollbild\" box";

    // "Pausiert" has its square from (775, 548) to (793, 566) in the scene; its middle (784, 557)
    // is (1254, 923) on the full screen, its mark's (789, 555) is (1263, 920).
    game.click(1254, 923);
    screenWhere([](const sf::Image& s) { return s.getPixel(1263, 920) == sf::Color::White; }, 5000ms,
                "the scaled \"Pausiert\" box checked by a click on it");
    // Paused, the board stands: over two ticks of 550 ms the picture stays as it is.
    const std::optional<sf::Image> paused = FullScreenCheck::settled(game);
    ASSERT_TRUE(paused.has_value()) << game.evidence();
    std::this_thread::sleep_for(1200ms);
    EXPECT_EQ(FullScreenCheck::differingPixels(*paused, game.screenshot()), 0)
        << "the board moved while paused";

    // F11 again: the 800 x 600 window, the same picture unscaled, the board still under the
    // veil, the box unchecked.
    ASSERT_EQ(FullScreenCheck::switchWithF11(game, Title, {800, 600}), "") << game.evidence();
    const std::vector<Spot> pausedSpots = underThePause(spots);
    const sf::Image back = screenWhere(
        [&](const sf::Image& s) {
            return showsScene(s, pausedSpots, {0, 0}, 1.f);
        },
        5000ms, "the whole scene back in the window after F11");
    expectScene(back, pausedSpots, {0, 0}, 1.f, "back in the window by F11");
    expectLabels(back, {0, 0}, 1.f, "back in the window by F11");
    EXPECT_EQ(FullScreenCheck::letterboxed(back, *paused, scale, origin), "")
        << "the window does not show what the full screen showed";
    EXPECT_FALSE(checkedAt(back, 7, 548)) << "\"Vollbild\" still checked after F11";
    EXPECT_TRUE(checkedAt(back, 775, 548)) << "\"Pausiert\" lost its check mark";
}

struct Way {
    const char* what;
    std::function<void(GameProcess&)> out;
};

TEST_F(WabenfallDurchlauf, CloseBoxEscapeAndBeendenEachEndWithStatusZeroWithAndWithoutSound) {
    const Way ways[] = {
        {"the close box",
         [](GameProcess& g) {
             g.closeWindow();
         }},
        {"Escape",
         [](GameProcess& g) {
             g.pressKey("Escape");
         }},
        {"Beenden",
         [](GameProcess& g) {
             g.click(290 + 47, 567 + 12);
         }}, // at (290, 567), 95 x 25
    };
    // OpenAL's silent output, and a machine where no output opens at all.
    const char* devices[] = {"null", "keines"};
    for (const char* device : devices)
        for (const Way& way : ways) {
            const std::string what = std::string(way.what) + ", sound output " + device;
            GameProcess run("Wabenfall");
            GameProcess::Options options;
            options.environment = {{"ALSOFT_DRIVERS", device}};
            run.start(options);
            run.waitForWindow(Title, FirstWindow);
            run.moveMouse(400, 100);
            std::this_thread::sleep_for(700ms); // the battle is in its first ticks, the music fading in
            way.out(run);
            auto status = run.waitForExit(5000ms);
            ASSERT_TRUE(status.has_value()) << what << ": still running";
            EXPECT_TRUE(status->success()) << what << ": " << status->describe();
            const std::string log = run.log();
            for (const char* complaint : {"AL lib", "OpenAL", "audio device", "AddressSanitizer"})
                EXPECT_EQ(log.find(complaint), std::string::npos) << what << ":\n" << log;
        }
}

struct Signal {
    const char* what;
    int number;
};

TEST_F(WabenfallDurchlauf, SigtermSigintAndSighupEachEndTheGameAsItsCloseBoxDoes) {
    const Signal signals[] = {
        {"SIGTERM (logout, shutdown)", SIGTERM},
        {"SIGINT (Ctrl+C)", SIGINT},
        {"SIGHUP (the terminal closed)", SIGHUP},
    };
    for (const Signal& signal : signals) {
        GameProcess run("Wabenfall");
        run.start();
        run.waitForWindow(Title, FirstWindow);
        run.moveMouse(400, 100);
        // The battle ticks and the music fades in: both threads are busy when the signal comes.
        ASSERT_TRUE(run.waitForScreen([](const sf::Image& s) { return !stones(s).empty(); }, 5000ms))
            << signal.what << ": no stones\n"
            << run.evidence();
        std::this_thread::sleep_for(300ms);
        ASSERT_EQ(kill(run.programPid(), signal.number), 0) << signal.what;
        const auto status = run.waitForExit(5000ms);
        ASSERT_TRUE(status.has_value()) << signal.what << ": still running";
        // Ended by the signal itself the status would say so; a thread left running at the end
        // aborts the program.
        EXPECT_TRUE(status->success()) << signal.what << ": " << status->describe();
        const std::string log = run.log();
        for (const char* complaint : {"terminate", "AL lib", "OpenAL", "AddressSanitizer", "runtime error"})
            EXPECT_EQ(log.find(complaint), std::string::npos) << signal.what << ":\n" << log;
    }
}

} // namespace

} // namespace wabenfall
