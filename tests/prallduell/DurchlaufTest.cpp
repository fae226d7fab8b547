// The real duel in a window on the test display: the menu, a match with both paddles moved by
// their keys, the way back, the multi-ball game growing its balls, the pause, the full screen,
// and the ways out.
#include "ChatWindow.hpp"
#include "ColourComparison.hpp"
#include "FullScreenCheck.hpp"
#include "GameProcess.hpp"
#include "ShownFrames.hpp"
#include "StandingClock.hpp"
#include "WindowIdentity.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Text.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace prallduell {

using namespace std::chrono_literals;

namespace {

constexpr auto FirstWindow = 30000ms; // a cold start under AddressSanitizer on a busy machine
constexpr auto Reaction = 10000ms;
const char* const Title = "SFML-Prallduell";

// The layout, as the game places it.
struct Place {
    int x, y;
};
// The middle of each menu button's left frame line (the outline is 7 pixels wide, outside).
const Place MenuOutlines[] = {{16, 60}, {411, 60}, {411, 160}, {411, 260}, {411, 360}, {411, 460}};
const Place QuitMiddle{200, 60};
// "Menü (H)": its frame, and its label in the white of every button's label.
const sf::FloatRect MatchMenuFrame(275.f, 15.f, 250.f, 60.f);
constexpr unsigned LabelSize = 30;
constexpr int MatchMenuLetters = 120; // of the some 190 pixels its letters fill in full white
const int RightPaddleColumn = 783;    // through the right paddle (780..796)...
const int LeftPaddleColumn = 17;      // ...and the mirrored left one (4..20)
const int PaddleTop = 260;            // both start here
const int RoundedCorner = 6;          // the paddle's corners are rounded
const int PaddleLength = 90;
const int FewestShown = 40; // the rows a paddle at the bottom shows
// A paddle's step per frame with one ball: 3.5 + 0.3 |vx| <= 4.85 pixels; and the frames a
// limit of 60 a second lets pass.
const double PaddleStep = 4.85;
const double FramesPerSecond = 60.0;
// "Bälle: 1" from its number on, between the left paddle (up to x 20) and where a power-up
// may lie (from x 200).
const sf::IntRect BallCount(30, 557, 170, 40);
// A paused match lies under half-transparent black, with the white word "Pause" about the
// middle of the window.
const sf::Color PauseVeil(0, 0, 0, 128);
const sf::IntRect PauseWord(280, 250, 240, 100);
// Where a ball may be seen: the field below the texts, between the paddles, outside the word.
const sf::IntRect OpenField(30, 80, 740, 520);
constexpr int BallPicture = 20;
// The 800 x 600 court on the 1280 x 1024 test display.
const sf::Vector2u FullScreen = FullScreenCheck::TestDisplay;
const sf::Vector2u OwnWindow(800, 600);
constexpr float Scale = FullScreenCheck::Scale800x600;
const sf::Vector2i SceneCorner = FullScreenCheck::Corner800x600;

// Where the label of "Menü (H)" stands: centred in its frame as every button's label is, in
// the games' font at the buttons' size.
sf::IntRect matchMenuLabel() {
    static sf::Font font;
    static const bool loaded = font.loadFromFile(std::string(TEST_SOURCE_DIR) + "/Daten/Fonts/sansation.ttf");
    EXPECT_TRUE(loaded) << "the games' font";
    const sf::FloatRect bounds =
        sf::Text(sf::String::fromUtf8(std::begin(u8"Menü (H)"), std::end(u8"Menü (H)") - 1), font, LabelSize)
            .getLocalBounds();
    const float x = MatchMenuFrame.left + (MatchMenuFrame.width - bounds.width) * 0.5f;
    const float y = MatchMenuFrame.top + (MatchMenuFrame.height - LabelSize - bounds.top) * 0.5f;
    return sf::IntRect(static_cast<int>(x + bounds.left), static_cast<int>(y + bounds.top),
                       static_cast<int>(bounds.width) + 2, static_cast<int>(bounds.height) + 2);
}

Place onFullScreen(Place scene) {
    return {static_cast<int>(static_cast<float>(scene.x) * Scale + 0.5f) + SceneCorner.x,
            static_cast<int>(static_cast<float>(scene.y) * Scale + 0.5f) + SceneCorner.y};
}

// xdotool with the given words, as a player's desktop would act, without giving the duel the
// focus first (as GameProcess does for its keys).
void desktop(const std::string& words) {
    ASSERT_EQ(std::system(("xdotool " + words).c_str()), 0) << words;
}

// Keys held down on the desktop's keyboard, let go at the end of the test whatever happens.
class HeldKeys {
public:
    explicit HeldKeys(std::string keys) : m_keys(std::move(keys)) { desktop("keydown " + m_keys); }
    ~HeldKeys() { std::system(("xdotool keyup " + m_keys).c_str()); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    std::string m_keys;
};

class PrallduellDurchlauf : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(picture.getSize(), sf::Vector2u(800, 600)) << "the court is missing";
        ASSERT_EQ(paddlePicture.getSize(), sf::Vector2u(16, PaddleLength)) << "the paddle is missing";
    }

    bool isOutline(const sf::Image& shot, Place at) const {
        const sf::Color frame(255, 255, 255, 80);
        return colourDistance(shot.getPixel(at.x, at.y), blendOver(frame, picture.getPixel(at.x, at.y))) <=
               12;
    }

    bool showsMenu(const sf::Image& shot) const {
        for (const Place& at : MenuOutlines)
            if (!isOutline(shot, at))
                return false;
        return true;
    }

    // A match, running or paused: the label of "Menü (H)" is drawn after everything on the
    // court (balls, the power-up, scores, jam texts), so nothing in play covers its letters;
    // only the veil of a pause lies over them and halves their white. The menu draws nothing
    // there: its buttons' labels stand to either side, and the court is dark.
    int matchMenuLetters(const sf::Image& shot) const {
        const sf::Color veiledWhite = blendOver(PauseVeil, sf::Color::White);
        int letters = 0;
        for (int y = label.top; y < label.top + label.height; ++y)
            for (int x = label.left; x < label.left + label.width; ++x) {
                const sf::Color seen = shot.getPixel(x, y);
                const sf::Color court = picture.getPixel(x, y);
                const bool white = colourDistance(seen, sf::Color::White) <= 12 &&
                                   colourDistance(court, sf::Color::White) > 60;
                const bool veiled = colourDistance(seen, veiledWhite) <= 12 &&
                                    colourDistance(blendOver(PauseVeil, court), veiledWhite) > 60;
                letters += white || veiled ? 1 : 0;
            }
        return letters;
    }

    bool showsMatch(const sf::Image& shot) const { return matchMenuLetters(shot) >= MatchMenuLetters; }

    // The top of the paddle in a column through it: where the column shows the paddle's own
    // column of pixels (laid on the court, and under the veil of a pause if it is one) in
    // most of the paddle's rows on the window. A ball that touches the paddle or passes over
    // it, or a score text over its end, takes some rows from the paddle but cannot stretch it:
    // what differs from the court along the column is not all paddle. 600 when no paddle is
    // seen, as when one stands under a score at the very top.
    int paddleTop(const sf::Image& shot, int column, bool veiled = false) const {
        // Both paddles show the same column of their picture: the right one at 780 from its
        // left edge, the left one mirrored from its right edge at 20.
        const unsigned inPicture = static_cast<unsigned>(column < 400 ? 20 - column - 1 : column - 780);
        int bestTop = 600, bestMatching = 0;
        for (int top = -PaddleLength / 2 - 5; top + FewestShown <= 600; ++top) {
            int shown = 0, matching = 0;
            for (int row = 0; row < PaddleLength; ++row) {
                const int y = top + row;
                if (y < 0 || y >= 600)
                    continue;
                ++shown;
                sf::Color expected = blendOver(paddlePicture.getPixel(inPicture, static_cast<unsigned>(row)),
                                               picture.getPixel(static_cast<unsigned>(column), y));
                if (veiled)
                    expected = blendOver(PauseVeil, expected);
                matching += colourDistance(shot.getPixel(static_cast<unsigned>(column), y), expected) <=
                                    (veiled ? 20 : 40)
                                ? 1
                                : 0;
            }
            if (shown >= FewestShown && matching * 3 >= shown * 2 && matching > bestMatching)
                bestTop = top, bestMatching = matching;
        }
        return bestTop;
    }

    static int differing(const sf::Image& one, const sf::Image& other, sf::IntRect area) {
        int count = 0;
        for (int y = area.top; y < area.top + area.height; ++y)
            for (int x = area.left; x < area.left + area.width; ++x)
                count += colourDistance(one.getPixel(x, y), other.getPixel(x, y)) > 60 ? 1 : 0;
        return count;
    }

    // Court pixels that the veil darkens: the middle of each quarter's free ground and the
    // strips before the back walls. A ball may hide one or two.
    bool showsPause(const sf::Image& shot) const {
        const Place ground[] = {{200, 150}, {600, 150}, {200, 450}, {600, 450},
                                {60, 300},  {740, 300}, {400, 120}, {400, 480}};
        int veiled = 0;
        for (const Place& at : ground)
            veiled += colourDistance(shot.getPixel(at.x, at.y),
                                     blendOver(PauseVeil, picture.getPixel(at.x, at.y))) <= 12
                          ? 1
                          : 0;
        int white = 0;
        for (int y = PauseWord.top; y < PauseWord.top + PauseWord.height; ++y)
            for (int x = PauseWord.left; x < PauseWord.left + PauseWord.width; ++x) {
                const sf::Color c = shot.getPixel(x, y);
                white += c.r > 240 && c.g > 240 && c.b > 240 ? 1 : 0;
            }
        return veiled >= 6 && white > 800;
    }

    // The middle of the one ball in the open field: a patch of drawn pixels no larger than the
    // ball's picture (a power-up's tile is twice as wide). Nothing if there is none, or more.
    std::optional<sf::Vector2f> ballIn(const sf::Image& shot, bool veiled) const {
        const int w = OpenField.width, h = OpenField.height;
        std::vector<char> drawn(static_cast<std::size_t>(w * h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned px = static_cast<unsigned>(OpenField.left + x);
                const unsigned py = static_cast<unsigned>(OpenField.top + y);
                if (PauseWord.contains(static_cast<int>(px), static_cast<int>(py)))
                    continue;
                const sf::Color court =
                    veiled ? blendOver(PauseVeil, picture.getPixel(px, py)) : picture.getPixel(px, py);
                drawn[static_cast<std::size_t>(y * w + x)] =
                    colourDistance(shot.getPixel(px, py), court) > (veiled ? 60 : 120);
            }
        std::optional<sf::Vector2f> found;
        int patches = 0;
        std::vector<int> todo;
        for (int start = 0; start < w * h; ++start) {
            if (!drawn[static_cast<std::size_t>(start)])
                continue;
            int left = w, right = -1, top = h, bottom = -1, count = 0;
            todo.assign(1, start);
            drawn[static_cast<std::size_t>(start)] = 0;
            while (!todo.empty()) {
                const int at = todo.back();
                todo.pop_back();
                const int x = at % w, y = at / w;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                ++count;
                const int next[] = {x > 0 ? at - 1 : -1, x + 1 < w ? at + 1 : -1, y > 0 ? at - w : -1,
                                    y + 1 < h ? at + w : -1};
                for (int n : next)
                    if (n >= 0 && drawn[static_cast<std::size_t>(n)]) {
                        drawn[static_cast<std::size_t>(n)] = 0;
                        todo.push_back(n);
                    }
            }
            const int across = right - left + 1, down = bottom - top + 1;
            if (across >= BallPicture / 2 && across <= BallPicture + 4 && down >= BallPicture / 2 &&
                down <= BallPicture + 4 && count >= 60) {
                ++patches;
                found =
                    sf::Vector2f(OpenField.left + (left + right) / 2.f, OpenField.top + (top + bottom) / 2.f);
            }
        }
        return patches == 1 ? found : std::nullopt;
    }

    // Up held (and left held): the right paddle, last seen at the given top, rises a few
    // pixels a frame at some sixty frames a second: a loop left to spin (the test display has
    // no vertical sync) would fling it to the top within a fraction of a second. The time
    // between the two looks is measured, not assumed: a busy machine may oversleep.
    void risesAtTheMatchPace(int from) {
        game.keyDown("Up");
        ASSERT_TRUE(waitFor([&](const sf::Image& s) { return paddleTop(s, RightPaddleColumn) < from - 10; }))
            << "the right paddle goes up\n"
            << game.evidence();
        const auto firstLook = GameProcess::Clock::now();
        const int moving = paddleTop(game.screenshot(), RightPaddleColumn);
        std::this_thread::sleep_for(100ms);
        const int later = paddleTop(game.screenshot(), RightPaddleColumn);
        const double between = std::chrono::duration<double>(GameProcess::Clock::now() - firstLook).count();
        // Each look may show a frame up to one frame old, and the limit may let one more through.
        const double mostFrames = between * FramesPerSecond + 2.0;
        EXPECT_LE(moving - later, mostFrames * PaddleStep)
            << "from " << moving << " to " << later << " in " << between << " s";
        EXPECT_GT(moving - later, 0) << "the paddle keeps going up";
    }

    std::optional<sf::Image> waitFor(const std::function<bool(const sf::Image&)>& predicate,
                                     GameProcess::Milliseconds timeout = Reaction) {
        return game.waitForScreen(predicate, timeout);
    }

    sf::Image picture = committedPicture("Prallduell/Grafik/Hintergrund.png");
    sf::Image paddlePicture = committedPicture("Prallduell/Grafik/Schläger.png");
    const sf::IntRect label = matchMenuLabel();
    GameProcess game{"Prallduell"};
};

TEST_F(PrallduellDurchlauf, TheMenuAMatchWithBothPaddlesAndBackThenTheCloseBox) {
    game.start();
    game.waitForWindow(Title, FirstWindow);
    EXPECT_EQ(game.windowSize(), std::make_pair(800u, 600u));
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMenu(s); })) << "the six buttons\n"
                                                                           << game.evidence();

    game.pressKey("l");
    std::optional<sf::Image> shot = waitFor([&](const sf::Image& s) { return showsMatch(s); });
    ASSERT_TRUE(shot) << game.evidence();
    EXPECT_NEAR(paddleTop(*shot, RightPaddleColumn), PaddleTop, RoundedCorner);
    EXPECT_NEAR(paddleTop(*shot, LeftPaddleColumn), PaddleTop, RoundedCorner);

    // Up moves the right paddle and only that one, at the match's pace.
    risesAtTheMatchPace(PaddleTop);
    shot = waitFor([&](const sf::Image& s) { return paddleTop(s, RightPaddleColumn) < PaddleTop - 60; });
    game.keyUp("Up");
    ASSERT_TRUE(shot) << "the right paddle goes up\n" << game.evidence();
    EXPECT_NEAR(paddleTop(*shot, LeftPaddleColumn), PaddleTop, RoundedCorner);

    // Q moves the left one.
    game.keyDown("q");
    shot = waitFor([&](const sf::Image& s) { return paddleTop(s, LeftPaddleColumn) < PaddleTop - 60; });
    game.keyUp("q");
    ASSERT_TRUE(shot) << "the left paddle goes up\n" << game.evidence();

    game.pressKey("h");
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMenu(s); })) << "back in the menu\n"
                                                                           << game.evidence();

    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit();
    ASSERT_TRUE(status) << "still running after the close box\n" << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe();
}

// The menu waits at twenty frames a second, a match goes at sixty (the test display has no
// vertical sync, so the duel keeps to its limit instead), and the menu back from a match at
// twenty again: the frames the X server gets from the window, counted over a few seconds.
// Never faster than the limit; and not slower either, by the quicker frames, which a busy
// machine's late frames leave alone: a menu at fifteen a second or a match at thirty shows a
// limit lower than the game's.
TEST_F(PrallduellDurchlauf, TheMenuShowsTwentyFramesASecondAMatchSixtyAndTheMenuTwentyAgain) {
    game.start();
    game.waitForWindow(Title, FirstWindow);
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMenu(s); })) << game.evidence();
    const auto pace = [&](double limit, double slowest, std::chrono::seconds span) {
        return ShownFrames(game.window()).wrongPace(limit, slowest, span);
    };
    EXPECT_EQ(pace(20.0, 16.0, 3s), "") << "the menu";

    game.pressKey("l");
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMatch(s); })) << game.evidence();
    EXPECT_EQ(pace(FramesPerSecond, 40.0, 2s), "") << "a match";
    game.pressKey("h");
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMenu(s); })) << game.evidence();
    EXPECT_EQ(pace(20.0, 16.0, 3s), "") << "the menu back from a match";
}

TEST_F(PrallduellDurchlauf, EachPaddleKeyMovesItsOwnPaddleItsOwnWayAndNothingElse) {
    game.start();
    game.waitForWindow(Title, FirstWindow);
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMenu(s); })) << game.evidence();
    game.pressKey("l");
    std::optional<sf::Image> shot = waitFor([&](const sf::Image& s) { return showsMatch(s); });
    ASSERT_TRUE(shot) << game.evidence();

    const struct {
        const char* key;
        bool right; // the paddle it moves
        int way;    // +1 down, -1 up
    } keys[] = {{"Down", true, +1}, {"Up", true, -1}, {"a", false, +1}, {"q", false, -1}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        const int column = k.right ? RightPaddleColumn : LeftPaddleColumn;
        const int otherColumn = k.right ? LeftPaddleColumn : RightPaddleColumn;
        const int from = paddleTop(*shot, column);
        const int other = paddleTop(*shot, otherColumn);
        game.keyDown(k.key);
        shot = waitFor([&](const sf::Image& s) { return (paddleTop(s, column) - from) * k.way >= 40; });
        game.keyUp(k.key);
        ASSERT_TRUE(shot) << "its paddle moves its way\n" << game.evidence();
        EXPECT_NEAR(paddleTop(*shot, otherColumn), other, RoundedCorner) << "the other stays";
        shot = game.screenshot();
    }

    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit();
    ASSERT_TRUE(status) << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe();
}

TEST_F(PrallduellDurchlauf, KeysHeldWhileAnotherWindowHasTheFocusMoveNoPaddleAndMoveThemWhenThePlayResumes) {
    game.start();
    game.waitForWindow(Title, FirstWindow);
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMenu(s); })) << game.evidence();
    game.pressKey("l");
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMatch(s); })) << game.evidence();

    ChatWindow chat;
    ASSERT_TRUE(chat.open());
    desktop("windowfocus --sync " + chat.id());
    {
        // Up and Q held while the player types elsewhere: for half a second, some thirty
        // frames of at least 3.5 pixels, both paddles stay where the match put them (and the
        // match, which lost the focus, waits under its veil).
        const HeldKeys typing("Up q");
        ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsPause(s); })) << game.evidence();
        const auto until = GameProcess::Clock::now() + 500ms;
        do {
            const sf::Image shot = game.screenshot();
            ASSERT_NEAR(paddleTop(shot, RightPaddleColumn, true), PaddleTop, RoundedCorner)
                << game.evidence();
            ASSERT_NEAR(paddleTop(shot, LeftPaddleColumn, true), PaddleTop, RoundedCorner) << game.evidence();
            std::this_thread::sleep_for(50ms);
        } while (GameProcess::Clock::now() < until);

        // The same keys, still held, with the focus back on the duel and its pause (the focus
        // lost has paused it) ended.
        desktop("windowfocus --sync " + std::to_string(game.window()));
        game.pressKey("p");
        EXPECT_TRUE(waitFor([&](const sf::Image& s) {
            return paddleTop(s, RightPaddleColumn) < PaddleTop - 60 &&
                   paddleTop(s, LeftPaddleColumn) < PaddleTop - 60;
        })) << "both paddles go up\n"
            << game.evidence();
    }

    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit();
    ASSERT_TRUE(status) << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe();
}

TEST_F(PrallduellDurchlauf, TermIntAndHupEndItAsTheCloseBoxDoesInTheMenuAndInAMatch) {
    // A desktop's logout or shutdown, Ctrl+C in a terminal, a closed terminal.
    const struct {
        int signal;
        const char* name;
    } signals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto& s : signals) {
        for (bool inMatch : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (inMatch ? " in a match" : " in the menu"));
            GameProcess run{"Prallduell"};
            run.start();
            run.waitForWindow(Title, FirstWindow);
            ASSERT_TRUE(run.waitForScreen([&](const sf::Image& shot) { return showsMenu(shot); }, Reaction))
                << run.evidence();
            if (inMatch) {
                run.pressKey("m");
                ASSERT_TRUE(
                    run.waitForScreen([&](const sf::Image& shot) { return showsMatch(shot); }, Reaction))
                    << run.evidence();
            }
            ASSERT_EQ(kill(run.programPid(), s.signal), 0);
            const std::optional<GameProcess::ExitStatus> status = run.waitForExit();
            ASSERT_TRUE(status) << "still running after " << s.name << "\n" << run.evidence();
            EXPECT_TRUE(status->success()) << status->describe() << "\n" << run.evidence();
        }
    }
}

TEST_F(PrallduellDurchlauf, SeveralBallsSplitUntilTheCountGrowsAndTheCloseBoxEndsTheMatch) {
    GameProcess::Options faster;
    faster.timeFactor = 8.0; // the balls need some twenty seconds of play to grow fast enough
    game.start(faster);
    game.waitForWindow(Title, FirstWindow);
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMenu(s); })) << game.evidence();

    game.pressKey("m");
    std::optional<sf::Image> first = waitFor([&](const sf::Image& s) { return showsMatch(s); });
    ASSERT_TRUE(first) << game.evidence();
    const sf::Image one = *first;
    EXPECT_GT(differing(one, picture, BallCount), 50) << "\"Bälle: 1\" is shown";

    // The count's text has changed when it looks different twice over and alike both times: a
    // ball passing through the corner differs too, but not in the same place a moment later.
    const std::optional<sf::Image> more = waitFor(
        [&](const sf::Image& s) {
            if (differing(s, one, BallCount) <= 20)
                return false;
            std::this_thread::sleep_for(150ms);
            const sf::Image again = game.screenshot();
            return differing(again, one, BallCount) > 20 && differing(again, s, BallCount) < 10;
        },
        60000ms);
    ASSERT_TRUE(more) << "the ball count never changed\n" << game.evidence();

    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit();
    ASSERT_TRUE(status) << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe();
    EXPECT_EQ(game.log().find("OpenAL"), std::string::npos) << game.evidence();
}

TEST_F(PrallduellDurchlauf, BeendenEndsTheProgramByClickAndByKey) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key B" : "click");
        GameProcess run{"Prallduell"};
        run.start();
        run.waitForWindow(Title, FirstWindow);
        ASSERT_TRUE(run.waitForScreen([&](const sf::Image& s) { return showsMenu(s); }, Reaction))
            << run.evidence();
        if (byKey)
            run.pressKey("b");
        else
            run.click(QuitMiddle.x, QuitMiddle.y);
        const std::optional<GameProcess::ExitStatus> status = run.waitForExit();
        ASSERT_TRUE(status) << run.evidence();
        EXPECT_TRUE(status->success()) << status->describe();
    }
}

TEST_F(PrallduellDurchlauf, WithoutItsPicturesAndSoundsItStillPlaysAndEnds) {
    const char* files[] = {"Grafik/Schläger.png", "Grafik/Ball.png", "Grafik/PU1.png",  "Grafik/PU2.png",
                           "Grafik/PU3.png",      "Grafik/PU4.png",  "Sound/Tock.wav",  "Sound/TockL.wav",
                           "Sound/TockR.wav",     "Sound/TickL.wav", "Sound/TickR.wav", "Sound/TingL.wav",
                           "Sound/TingR.wav",     "Sound/Dong.wav"};
    for (const char* file : files)
        game.removeDataFile(std::string("Prallduell/") + file);
    game.writeDataFile("Prallduell/Grafik/Ball.png", "not a picture at all");
    GameProcess::Options faster;
    faster.timeFactor = 8.0;
    game.start(faster);
    game.waitForWindow(Title, FirstWindow);
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMenu(s); })) << game.evidence();
    game.pressKey("f");
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMatch(s); })) << game.evidence();
    std::this_thread::sleep_for(1000ms); // some eight seconds of play without a ball to see
    ASSERT_TRUE(game.running()) << game.evidence();
    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit();
    ASSERT_TRUE(status) << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe();
}

TEST_F(PrallduellDurchlauf, PauseHoldsTheMatchAsItStoodUnderAVeilAndLosingTheFocusPausesToo) {
    // The clocks stand and jump only when the test says: a frame sees no time pass but the
    // jump, so a machine however busy cannot move the ball between two looks. A pause that
    // let the match's clocks run would show the minute it held as one long flight.
    StandingClock clock;
    game.start(clock.options());
    game.waitForWindow(Title, FirstWindow);
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMenu(s); })) << game.evidence();
    game.pressKey("p");
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(showsMenu(game.screenshot())) << "no pause in the menu\n" << game.evidence();
    game.pressKey("l");
    ASSERT_TRUE(waitFor([&](const sf::Image& s) { return showsMatch(s); })) << game.evidence();

    // Paused where the ball can be seen in the open field: a ball behind a text or a paddle
    // is let fly on a little.
    std::optional<sf::Vector2f> ballSeen;
    for (int attempt = 0; attempt < 8 && !ballSeen; ++attempt) {
        if (attempt > 0)
            clock.advance(1.0);
        const std::optional<sf::Image> shot = waitFor([&](const sf::Image& s) { return showsMatch(s); });
        ASSERT_TRUE(shot) << game.evidence();
        ballSeen = ballIn(*shot, false);
    }
    ASSERT_TRUE(ballSeen) << "no ball in the open field\n" << game.evidence();
    game.pressKey("p");
    const std::optional<sf::Image> held = waitFor([&](const sf::Image& s) { return showsPause(s); });
    ASSERT_TRUE(held) << "P pauses under the veil\n" << game.evidence();
    const std::optional<sf::Vector2f> ballHeld = ballIn(*held, true);
    ASSERT_TRUE(ballHeld) << "the ball under the veil\n" << game.evidence();
    EXPECT_LT(std::hypot(ballHeld->x - ballSeen->x, ballHeld->y - ballSeen->y), 3.f);

    // A minute passes, longer than a jam, a speed power-up or a power-up's showing lasts.
    clock.advance(60.0);
    EXPECT_EQ(differing(*held, game.screenshot(), sf::IntRect(0, 0, 800, 600)), 0)
        << "balls, paddles, power-up and scores stand where they stood\n"
        << game.evidence();

    game.pressKey("p");
    std::optional<sf::Image> resumed =
        waitFor([&](const sf::Image& s) { return showsMatch(s) && !showsPause(s); });
    ASSERT_TRUE(resumed) << "the same key resumes\n" << game.evidence();
    // The ball goes on from its place: the clock its flight reads stood still too.
    const std::optional<sf::Vector2f> ballOn = ballIn(*resumed, false);
    ASSERT_TRUE(ballOn) << "the ball where it was held\n" << game.evidence();
    EXPECT_LT(std::hypot(ballOn->x - ballHeld->x, ballOn->y - ballHeld->y), 3.f)
        << "from " << ballHeld->x << ", " << ballHeld->y << " to " << ballOn->x << ", " << ballOn->y << "\n"
        << game.evidence();
    clock.advance(1.0);
    EXPECT_TRUE(waitFor([&](const sf::Image& s) {
        const std::optional<sf::Vector2f> now = ballIn(s, false);
        return showsMatch(s) && (!now || std::hypot(now->x - ballOn->x, now->y - ballOn->y) > 20.f);
    })) << "and flies on\n"
        << game.evidence();

    // Another window takes the focus: the match pauses, and stays paused with the focus back.
    ChatWindow chat;
    ASSERT_TRUE(chat.open());
    desktop("windowfocus --sync " + chat.id());
    const std::optional<sf::Image> away = waitFor([&](const sf::Image& s) { return showsPause(s); });
    ASSERT_TRUE(away) << "losing the focus pauses\n" << game.evidence();
    desktop("windowfocus --sync " + std::to_string(game.window()));
    std::this_thread::sleep_for(1000ms);
    const sf::Image back = game.screenshot();
    EXPECT_TRUE(showsPause(back)) << game.evidence();
    EXPECT_EQ(differing(*away, back, sf::IntRect(0, 0, 800, 600)), 0) << game.evidence();

    game.pressKey("Pause");
    resumed = waitFor([&](const sf::Image& s) { return showsMatch(s) && !showsPause(s); });
    ASSERT_TRUE(resumed) << "the Pause key resumes\n" << game.evidence();
    clock.advance(1.0);
    EXPECT_TRUE(waitFor([&](const sf::Image& s) { return differing(s, *resumed, OpenField) > 50; }))
        << "the match goes on\n"
        << game.evidence();

    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit();
    ASSERT_TRUE(status) << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe();
}

TEST_F(PrallduellDurchlauf, F11ShowsTheMenuLetterboxedTakesAClickThroughItAndComesBack) {
    game.start();
    game.waitForWindow(Title, FirstWindow);
    EXPECT_EQ(WindowIdentity::wrong(game), "") << "the first window";
    const std::optional<sf::Image> inWindow = waitFor([&](const sf::Image& s) { return showsMenu(s); });
    ASSERT_TRUE(inWindow) << game.evidence();

    std::string wrong = FullScreenCheck::switchWithF11(game, Title, FullScreen);
    ASSERT_EQ(wrong, "") << game.evidence();
    EXPECT_TRUE(game.waitForScreen(
        [&](const sf::Image& s) {
            return (wrong = FullScreenCheck::letterboxed(*inWindow, s, Scale, SceneCorner)).empty();
        },
        Reaction, 150ms))
        << wrong << "\n"
        << game.evidence();

    // Back in the window: the menu as it was, pixel for pixel.
    ASSERT_EQ(FullScreenCheck::switchWithF11(game, Title, OwnWindow), "") << game.evidence();
    int differing = 0;
    EXPECT_TRUE(waitFor([&](const sf::Image& s) {
        return (differing = FullScreenCheck::differingPixels(*inWindow, s)) == 0;
    })) << differing
        << " pixels differ from the menu before the full screen\n"
        << game.evidence();

    // Full screen again: a click between "Beenden (B)" (20..385 across) and "Leichtes Spiel
    // (L)" (415..780) starts nothing; one in the easy game's scaled frame does.
    ASSERT_EQ(FullScreenCheck::switchWithF11(game, Title, FullScreen), "") << game.evidence();
    ASSERT_TRUE(game.waitForScreen(
        [&](const sf::Image& s) {
            return (wrong = FullScreenCheck::letterboxed(*inWindow, s, Scale, SceneCorner)).empty();
        },
        Reaction, 150ms))
        << "full screen again: " << wrong << "\n"
        << game.evidence();
    const Place between = onFullScreen({400, 60});
    game.click(between.x, between.y);
    std::this_thread::sleep_for(500ms);
    ASSERT_EQ(FullScreenCheck::letterboxed(*inWindow, game.screenshot(), Scale, SceneCorner), "")
        << "a click between the buttons left the menu\n"
        << game.evidence();
    // Near the frame's lower edge (20..100 down): a mapping that forgot the bar above the
    // scene (32 pixels, 20 of the scene's) would land in the gap before "Schweres Spiel (S)".
    const Place easy = onFullScreen({597, 92});
    EXPECT_EQ(easy.x, 955);
    EXPECT_EQ(easy.y, 179);
    game.click(easy.x, easy.y);
    EXPECT_TRUE(waitFor([&](const sf::Image& s) {
        return !FullScreenCheck::letterboxed(*inWindow, s, Scale, SceneCorner).empty();
    })) << "the click left the menu\n"
        << game.evidence();

    ASSERT_EQ(FullScreenCheck::switchWithF11(game, Title, OwnWindow), "") << game.evidence();
    const std::optional<sf::Image> match = waitFor([&](const sf::Image& s) { return showsMatch(s); });
    ASSERT_TRUE(match) << "the easy game runs in the window\n" << game.evidence();
    // The new window keeps the match's pace.
    risesAtTheMatchPace(paddleTop(*match, RightPaddleColumn));
    game.keyUp("Up");

    // A paused match stays paused, as it stood, through the full screen and back.
    game.pressKey("p");
    const std::optional<sf::Image> paused = waitFor([&](const sf::Image& s) { return showsPause(s); });
    ASSERT_TRUE(paused) << game.evidence();
    ASSERT_EQ(FullScreenCheck::switchWithF11(game, Title, FullScreen), "") << game.evidence();
    EXPECT_TRUE(game.waitForScreen(
        [&](const sf::Image& s) {
            return (wrong = FullScreenCheck::letterboxed(*paused, s, Scale, SceneCorner)).empty();
        },
        Reaction, 150ms))
        << wrong << "\n"
        << game.evidence();
    ASSERT_EQ(FullScreenCheck::switchWithF11(game, Title, OwnWindow), "") << game.evidence();
    EXPECT_TRUE(waitFor([&](const sf::Image& s) {
        return (differing = FullScreenCheck::differingPixels(*paused, s)) == 0;
    })) << differing
        << " pixels differ from the paused match before the full screen\n"
        << game.evidence();
    game.pressKey("p");
    EXPECT_TRUE(waitFor([&](const sf::Image& s) { return showsMatch(s) && !showsPause(s); }))
        << game.evidence();
    game.pressKey("h");
    EXPECT_TRUE(waitFor([&](const sf::Image& s) {
        return FullScreenCheck::differingPixels(*inWindow, s) == 0;
    })) << "the menu as before\n"
        << game.evidence();

    game.closeWindow();
    const std::optional<GameProcess::ExitStatus> status = game.waitForExit();
    ASSERT_TRUE(status) << game.evidence();
    EXPECT_TRUE(status->success()) << status->describe();
}

} // namespace

} // namespace prallduell
