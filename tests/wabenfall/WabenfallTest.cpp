// The battle program in a window of its own, fed with hand-made events: the bar's boxes and
// buttons at their places, the Pause key, a requested restart, the ways out, and the full
// screen by the box and by F11.
#include "Wabenfall.hpp"
#include "Events.hpp"
#include "FakeWecker.hpp"
#include "Resourcemanager.hpp"
#include "StopSignal.hpp"
#include "Utf8.hpp"
#include "Zustand.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

using namespace kit;

namespace wabenfall {

namespace {

// Leaves a mark on the current board: a new game's board does not have it.
void mark(WabenfallBattle& battle) {
    std::lock_guard<std::mutex> lock(battle.board().mutex());
    battle.board().place(10, 10, std::make_unique<Stein>(0, std::uint8_t(1)));
}
bool marked(WabenfallBattle& battle) {
    std::lock_guard<std::mutex> lock(battle.board().mutex());
    for (int r = 10; r < RowCount; ++r)
        for (int c = 9; c <= 11; ++c)
            if (const Stein* s = battle.board().stone(c, r))
                if (s->owner == 0)
                    return true;
    return false;
}

class Programm : public testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        game = std::make_unique<Wabenfall>();
    }
    void TearDown() override {
        game.reset();
        resetGameState();
    }
    std::unique_ptr<Wabenfall> game;
};

TEST_F(Programm, StartsInAWindowWithTheMusicOnAndTheFirstBattleRunning) {
    EXPECT_TRUE(game->window().isOpen());
    EXPECT_EQ(game->window().getSize(), sf::Vector2u(800, 600));
    EXPECT_TRUE(game->music().playing());
    EXPECT_TRUE(game->battle());
    EXPECT_FALSE(game->fullscreenBox().checked);
    EXPECT_TRUE(game->musicBox().checked);
    EXPECT_FALSE(game->pausedBox().checked);
    EXPECT_FALSE(game->formationsBox().checked);
}

TEST_F(Programm, TheBoxesOfTheBarSitWhereTheyBelongAndSetTheirFlags) {
    // Squares: "Pausiert" from (775, 548), "Steinformationen" from (775, 575), "Musik
    // abspielen" from (7, 575); a click in the middle of each.
    game->handleEvent(mousePressed(784, 557));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(game->pausedBox().checked);
    game->handleEvent(mousePressed(784, 584));
    EXPECT_TRUE(formationsEnabled);
    game->handleEvent(mousePressed(16, 584));
    EXPECT_FALSE(game->music().playing());
    game->handleEvent(mousePressed(16, 584));
    EXPECT_TRUE(game->music().playing());
    // Just outside the squares nothing happens.
    game->handleEvent(mousePressed(775, 557));
    game->handleEvent(mousePressed(793, 584));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(formationsEnabled);
}

TEST_F(Programm, ThePauseKeyFlipsTheBoxAndTheFlagTogether) {
    game->handleEvent(keyPressed(sf::Keyboard::Pause));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(game->pausedBox().checked);
    game->handleEvent(keyPressed(sf::Keyboard::Pause));
    EXPECT_FALSE(paused);
    EXPECT_FALSE(game->pausedBox().checked);
}

TEST_F(Programm, ALostFocusChecksPausiertAsThePauseKeyDoesAndOnlyTheKeyOrTheBoxResumes) {
    const sf::Event away = eventOf(sf::Event::LostFocus);
    const sf::Event back = eventOf(sf::Event::GainedFocus);
    const sf::Event pause = keyPressed(sf::Keyboard::Pause);
    const sf::Event box = mousePressed(784, 557); // the "Pausiert" square at (775, 548), 18 x 18
    const struct {
        const char* what;
        std::vector<std::vector<sf::Event>> frames; // each frame's events, then its service
        bool pausedChecked;
    } cases[] = {
        {"the focus lost", {{away}}, true},
        {"the focus lost and back among one frame's events", {{away, back}}, false},
        {"the focus back alone", {{back}}, false},
        {"the focus lost, and back a frame later", {{away}, {back}}, true},
        {"lost while paused by the key: still paused", {{pause}, {away}}, true},
        {"lost twice", {{away}, {back}, {away}}, true},
        {"lost, then the Pause key", {{away}, {back, pause}}, false},
        {"lost, then a click on the box", {{away}, {back, box}}, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        TearDown();
        SetUp();
        for (const auto& frame : testCase.frames) {
            for (const sf::Event& event : frame)
                game->handleEvent(event);
            game->service();
        }
        EXPECT_EQ(game->pausedBox().checked, testCase.pausedChecked);
        EXPECT_EQ(paused.load(), testCase.pausedChecked);
    }
}

TEST_F(Programm, APausedBoardIsPaintedUnderTheVeilOnceAndAgainOnlyWhenItChanged) {
    // Frames in the program's own window, as it runs them.
    const auto frame = [&] {
        game->frame();
    };
    frame();
    EXPECT_EQ(game->veil().paintings(), 0u) << "no veil in play";
    game->handleEvent(keyPressed(sf::Keyboard::Pause));
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(game->veil().paintings(), 1u) << "five paused frames, one picture";
    // A tick that had begun before the pause lands after its picture.
    game->battle()->board().step();
    frame();
    frame();
    EXPECT_EQ(game->veil().paintings(), 2u) << "the board changed under the veil";
    // A box switched while paused shows under the veil.
    game->handleEvent(mousePressed(784, 584)); // "Steinformationen" at (775, 575)
    frame();
    frame();
    EXPECT_EQ(game->veil().paintings(), 3u) << "the bar changed";
}

TEST_F(Programm, NeuesSpielWhilePausedStartsARunningGameAndUnchecksPausiert) {
    game->handleEvent(keyPressed(sf::Keyboard::Pause));
    mark(*game->battle());
    game->handleEvent(mousePressed(460, 579)); // "Neues Spiel" at (400, 567), 120 x 25
    ASSERT_TRUE(game->battle());
    EXPECT_FALSE(marked(*game->battle()));
    EXPECT_FALSE(paused);
    EXPECT_FALSE(game->pausedBox().checked);
    EXPECT_TRUE(running);
}

TEST_F(Programm, ARequestedRestartBringsANewGameAndLeavesThePausiertBoxAlone) {
    game->handleEvent(keyPressed(sf::Keyboard::Pause));
    mark(*game->battle());
    ASSERT_TRUE(marked(*game->battle()));
    restartRequested = true;
    game->service();
    ASSERT_TRUE(game->battle());
    EXPECT_FALSE(marked(*game->battle()));
    EXPECT_FALSE(restartRequested);
    EXPECT_FALSE(paused);
    EXPECT_TRUE(game->pausedBox().checked);
}

struct Box {
    const char* label;
    CheckBox& (Wabenfall::*box)();
    sf::Vector2f square; // its top-left corner
    bool labelRight;
};

struct BarButton {
    const char* label;
    Button& (Wabenfall::*button)();
    sf::FloatRect rect;
};

TEST_F(Programm, TheBarSaysWhatItShouldWhereItShould) {
    const Box boxes[] = {
        {"Vollbild", &Wabenfall::fullscreenBox, {7.f, 548.f}, true},
        {"Musik abspielen", &Wabenfall::musicBox, {7.f, 575.f}, true},
        {"Pausiert", &Wabenfall::pausedBox, {775.f, 548.f}, false},
        {"Steinformationen", &Wabenfall::formationsBox, {775.f, 575.f}, false},
    };
    for (const Box& k : boxes) {
        CheckBox& box = ((*game).*k.box)();
        EXPECT_EQ(box.label().getString(), utf8(k.label));
        EXPECT_EQ(box.getPosition(), k.square) << k.label;
        // The label, white and of size 20, beside the square on its side.
        EXPECT_EQ(box.label().getCharacterSize(), 20u) << k.label;
        EXPECT_EQ(box.label().getFillColor(), sf::Color::White) << k.label;
        const sf::FloatRect label = box.getTransform().transformRect(box.label().getGlobalBounds());
        if (k.labelRight)
            EXPECT_GT(label.left, k.square.x + 18.f) << k.label;
        else
            EXPECT_LT(label.left + label.width, k.square.x) << k.label;
    }
    const BarButton buttons[] = {
        {"Beenden", &Wabenfall::quitButton, {290.f, 567.f, 95.f, 25.f}},
        {"Neues Spiel", &Wabenfall::newGameButton, {400.f, 567.f, 120.f, 25.f}},
    };
    for (const BarButton& k : buttons) {
        Button& button = ((*game).*k.button)();
        EXPECT_EQ(button.label().getString(), utf8(k.label));
        EXPECT_EQ(button.getPosition(), sf::Vector2f(k.rect.left, k.rect.top)) << k.label;
        EXPECT_EQ(button.frame().getSize(), sf::Vector2f(k.rect.width, k.rect.height)) << k.label;
        // The battle's buttons: a white frame at alpha 155, 4 pixels thick, nothing inside, and
        // a white label of size 20.
        EXPECT_EQ(button.frame().getFillColor(), sf::Color::Transparent) << k.label;
        EXPECT_EQ(button.frame().getOutlineColor(), sf::Color(255, 255, 255, 155)) << k.label;
        EXPECT_EQ(button.frame().getOutlineThickness(), 4.f) << k.label;
        EXPECT_EQ(button.label().getCharacterSize(), 20u) << k.label;
        EXPECT_EQ(button.label().getFillColor(), sf::Color::White) << k.label;
    }
}

// The frames of a second and a half in the real window: their mean time, and the time below
// which the quickest tenth of them lie. The mean holds the limit from below over the whole
// span; the quicker frames, which a busy machine's late frames leave alone, show the pace the
// limit lets the loop keep.
struct Tick {
    float mean;
    float tenth;
};
Tick tick(Wabenfall& game) {
    game.frame();
    const int frames = 90;
    std::vector<float> times;
    sf::Clock whole, stopwatch;
    for (int i = 0; i < frames; ++i) {
        game.frame();
        times.push_back(stopwatch.restart().asSeconds());
    }
    const float mean = whole.getElapsedTime().asSeconds() / frames;
    std::nth_element(times.begin(), times.begin() + frames / 10, times.end());
    return {mean, times[frames / 10]};
}

// Sixty frames a second, neither faster nor visibly slower: drawing a frame takes a few
// milliseconds here, so without the limit frames would follow each other that fast, and with
// a lower one they would all wait for its pace. The slow side allows 40 a second for a loaded
// machine's late wake-ups; a limit of 30 or less shows beyond it.
TEST_F(Programm, TheWindowKeepsToSixtyFramesASecondAlsoWhenMadeAnew) {
    const float limit = 1.f / 60.f;
    const float slowest = 1.f / 40.f;
    const auto expectSixty = [&](const char* when) {
        const Tick measured = tick(*game);
        EXPECT_GE(measured.mean, limit * 0.95f) << when << ": faster than sixty a second";
        EXPECT_LE(measured.tenth, slowest)
            << when << ": even the quicker frames are slower than forty a second";
    };
    expectSixty("the first window");
    game->handleEvent(mousePressed(16, 557)); // "Vollbild" on
    ASSERT_EQ(game->window().getSize(), sf::Vector2u(1280, 1024));
    game->handleEvent(mousePressed(26, 923)); // and off, in the scaled scene
    ASSERT_EQ(game->window().getSize(), sf::Vector2u(800, 600));
    expectSixty("the window made anew");
}

TEST_F(Programm, OnAFullScreenAClickHitsTheBoxUnderItInTheScaledScene) {
    game->handleEvent(mousePressed(16, 557)); // the middle of the "Vollbild" square
    ASSERT_TRUE(game->fullscreenBox().checked);
    // The display is 1280 x 1024: the scene is scaled by 1.6 with bars of 32 above and below.
    ASSERT_EQ(game->window().getSize(), sf::Vector2u(1280, 1024));
    // Where "Pausiert" stood in the window, (784, 557), the full screen shows the board.
    game->handleEvent(mousePressed(784, 557));
    EXPECT_FALSE(paused);
    // Its square's middle on the scaled screen: (784 x 1.6, 32 + 557 x 1.6).
    game->handleEvent(mousePressed(1254, 923));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(game->pausedBox().checked);
    // "Steinformationen" below it, (784, 584) in the scene.
    game->handleEvent(mousePressed(1254, 966));
    EXPECT_TRUE(formationsEnabled);
    // The click at the scaled "Vollbild" box brings the window back.
    game->handleEvent(mousePressed(26, 923));
    EXPECT_FALSE(game->fullscreenBox().checked);
    EXPECT_EQ(game->window().getSize(), sf::Vector2u(800, 600));
}

TEST(ProgrammMusik, PlaysNikolausTannebaumAndAlleJahreInThisOrderThenFromTheFirstAgain) {
    resetGameState();
    // Songs pass in a moment on a clock that only pretends to sleep; each sleep notes the song.
    auto clock = std::make_shared<FakeWecker>(std::chrono::hours(2));
    std::atomic<Player*> music{nullptr};
    clock->observer = [&music](Sleep& sleep) {
        if (Player* player = music.load())
            sleep.buffer = player->buffer();
    };
    auto game = std::make_unique<Wabenfall>(nullptr, clock);
    music = &game->music();
    game->frame(); // the music waits for the first frame
    // Three songs decode on the music thread as their turns come; a slow build takes a while.
    bool parked = false;
    for (int attempt = 0; attempt < 24 && !parked; ++attempt)
        parked = clock->waitsAtLimit();
    ASSERT_TRUE(parked);
    std::vector<const void*> sequence;
    for (const Sleep& sleep : clock->sleeps())
        if (sleep.buffer && (sequence.empty() || sequence.back() != sleep.buffer))
            sequence.push_back(sleep.buffer);
    ASSERT_GE(sequence.size(), 4u);
    const char* const songs[] = {"Musik/Nikolaus.ogg", "Musik/Tannebaum.ogg", "Musik/Alle Jahre.ogg",
                                 "Musik/Nikolaus.ogg"};
    for (std::size_t i = 0; i < 4; ++i) {
        const sf::SoundBuffer& song = resources().get<sf::SoundBuffer>(songs[i]);
        EXPECT_GT(song.getDuration(), sf::seconds(10.f)) << songs[i];
        EXPECT_EQ(sequence[i], &song) << "song " << i << " should be " << songs[i];
    }
    running = false;
    game.reset();
    resetGameState();
}

struct Exit {
    const char* what;
    std::function<void(Wabenfall&)> act;
};

TEST(ProgrammEnde, CloseEscapeBeendenAndAStopSignalEndTheBattleAndTheMusic) {
    const sf::Event closed = eventOf(sf::Event::Closed);
    auto handOver = [](sf::Event event) {
        return [event](Wabenfall& game) {
            game.handleEvent(event);
        };
    };
    // As a desktop starts the game, whatever this test program inherited (an ignore stays).
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
    StopSignal::install();
    const Exit exits[] = {
        {"the close box", handOver(closed)},
        {"Escape", handOver(keyPressed(sf::Keyboard::Escape))},
        {"Beenden", handOver(mousePressed(337, 579))}, // "Beenden" at (290, 567), 95 x 25
        {"SIGTERM",
         [](Wabenfall&) {
             std::raise(SIGTERM);
         }},
        {"SIGINT",
         [](Wabenfall&) {
             std::raise(SIGINT);
         }},
        {"SIGHUP",
         [](Wabenfall&) {
             std::raise(SIGHUP);
         }},
    };
    for (const Exit& exit : exits) {
        resetGameState();
        StopSignal::forget();
        Wabenfall game;
        game.frame(); // the battle and the music are under way
        exit.act(game);
        for (int frame = 0; frame < 5 && running; ++frame)
            game.frame();
        EXPECT_FALSE(running) << exit.what << ": the loop goes on";
        if (running)
            continue;
        game.run(); // returns at once: the loop is over
        EXPECT_FALSE(running) << exit.what;
        EXPECT_TRUE(game.ended()) << exit.what;
        EXPECT_EQ(game.battle(), nullptr) << exit.what;
        EXPECT_FALSE(game.music().playing()) << exit.what;
    }
    StopSignal::forget();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
    resetGameState();
}

// Whether the bar, as the next frame lays it down, shows the "Vollbild" box checked: its mark
// passes (21, 555) of the scene, where the night is dark.
bool fullScreenShown(Wabenfall& game) {
    game.frame();
    sf::RenderTexture picture;
    picture.create(800, 600);
    game.draw(picture);
    picture.display();
    const sf::Color p = picture.getTexture().copyToImage().getPixel(21, 555);
    return p.r > 200 && p.g > 200 && p.b > 200;
}

// One step of a player switching the screen: F11, or a click on the "Vollbild" square's middle
// (16, 557) of the scene, at (16, 557) in the window or (26, 923) on the 1280 x 1024 full screen
// (scaled by 1.6, below a bar of 32 rows).
struct Step {
    const char* what;
    sf::Event input;
    bool fullScreen;
};

TEST_F(Programm, F11AndTheVollbildBoxSwitchTheScreenInStepWithEachOther) {
    const Step steps[] = {
        {"F11 from the window", keyPressed(sf::Keyboard::F11), true},
        {"F11 in the full screen", keyPressed(sf::Keyboard::F11), false},
        {"F11 once more", keyPressed(sf::Keyboard::F11), true},
        {"a click on the scaled box after F11", mousePressed(26, 923), false},
        {"a click on the box in the window", mousePressed(16, 557), true},
        {"F11 after the click", keyPressed(sf::Keyboard::F11), false},
        {"a click on the box after F11", mousePressed(16, 557), true},
        {"a second click on the scaled box", mousePressed(26, 923), false},
    };
    for (const Step& step : steps) {
        game->handleEvent(step.input);
        EXPECT_EQ(game->fullscreenBox().checked, step.fullScreen) << step.what;
        EXPECT_EQ(game->inFullscreen(), step.fullScreen) << step.what;
        EXPECT_EQ(fullScreenShown(*game), step.fullScreen) << step.what << ": the box as drawn";
        EXPECT_TRUE(game->window().isOpen()) << step.what;
        const sf::FloatRect v = game->window().getView().getViewport();
        if (step.fullScreen) {
            EXPECT_EQ(game->window().getSize(), sf::Vector2u(1280, 1024)) << step.what;
            // 1280 x 960 of the scene, bars of 32 above and below.
            EXPECT_EQ(v, sf::FloatRect(0.f, 0.03125f, 1.f, 0.9375f)) << step.what;
        } else {
            EXPECT_EQ(game->window().getSize(), sf::Vector2u(800, 600)) << step.what;
            EXPECT_EQ(v, sf::FloatRect(0.f, 0.f, 1.f, 1.f)) << step.what;
        }
    }
    // The switching touched nothing else of the bar.
    EXPECT_FALSE(paused);
    EXPECT_FALSE(formationsEnabled);
    EXPECT_TRUE(game->music().playing());
}

} // namespace

} // namespace wabenfall
