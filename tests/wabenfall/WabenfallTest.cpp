// The battle program in a window of its own, fed with hand-made events: the bar's boxes and
// buttons at their places, the Pause key, a requested restart, the ways out, and the full
// screen by the box and by F11.
#include "Wabenfall.hpp"
#include "Ereignisse.hpp"
#include "Resourcemanager.hpp"
#include "Scheinwecker.hpp"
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
void markieren(WabenfallBattle& battle) {
    std::lock_guard<std::mutex> lock(battle.board().mutex());
    battle.board().place(10, 10, std::make_unique<Stein>(0, std::uint8_t(1)));
}
bool markiert(WabenfallBattle& battle) {
    std::lock_guard<std::mutex> lock(battle.board().mutex());
    for (int r = 10; r < Reihen; ++r)
        for (int c = 9; c <= 11; ++c)
            if (const Stein* s = battle.board().stone(c, r))
                if (s->owner == 0)
                    return true;
    return false;
}

class Programm : public testing::Test {
protected:
    void SetUp() override {
        resetZustand();
        spiel = std::make_unique<Wabenfall>();
    }
    void TearDown() override {
        spiel.reset();
        resetZustand();
    }
    std::unique_ptr<Wabenfall> spiel;
};

TEST_F(Programm, StartsInAWindowWithTheMusicOnAndTheFirstBattleRunning) {
    EXPECT_TRUE(spiel->window().isOpen());
    EXPECT_EQ(spiel->window().getSize(), sf::Vector2u(800, 600));
    EXPECT_TRUE(spiel->music().playing());
    EXPECT_TRUE(spiel->battle());
    EXPECT_FALSE(spiel->fullscreenBox().checked);
    EXPECT_TRUE(spiel->musicBox().checked);
    EXPECT_FALSE(spiel->pausedBox().checked);
    EXPECT_FALSE(spiel->formationsBox().checked);
}

TEST_F(Programm, TheBoxesOfTheBarSitWhereTheyBelongAndSetTheirFlags) {
    // Squares: "Pausiert" from (775, 548), "Steinformationen" from (775, 575), "Musik
    // abspielen" from (7, 575); a click in the middle of each.
    spiel->handleEvent(mousePressed(784, 557));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(spiel->pausedBox().checked);
    spiel->handleEvent(mousePressed(784, 584));
    EXPECT_TRUE(formationsEnabled);
    spiel->handleEvent(mousePressed(16, 584));
    EXPECT_FALSE(spiel->music().playing());
    spiel->handleEvent(mousePressed(16, 584));
    EXPECT_TRUE(spiel->music().playing());
    // Just outside the squares nothing happens.
    spiel->handleEvent(mousePressed(775, 557));
    spiel->handleEvent(mousePressed(793, 584));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(formationsEnabled);
}

TEST_F(Programm, ThePauseKeyFlipsTheBoxAndTheFlagTogether) {
    spiel->handleEvent(keyPressed(sf::Keyboard::Pause));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(spiel->pausedBox().checked);
    spiel->handleEvent(keyPressed(sf::Keyboard::Pause));
    EXPECT_FALSE(paused);
    EXPECT_FALSE(spiel->pausedBox().checked);
}

TEST_F(Programm, ALostFocusChecksPausiertAsThePauseKeyDoesAndOnlyTheKeyOrTheBoxResumes) {
    const sf::Event weg = eventOf(sf::Event::LostFocus);
    const sf::Event zurueck = eventOf(sf::Event::GainedFocus);
    const sf::Event pause = keyPressed(sf::Keyboard::Pause);
    const sf::Event box = mousePressed(784, 557); // the "Pausiert" square at (775, 548), 18 x 18
    const struct {
        const char* was;
        std::vector<std::vector<sf::Event>> frames; // each frame's events, then its service
        bool pausiert;
    } faelle[] = {
        {"the focus lost", {{weg}}, true},
        {"the focus lost and back among one frame's events", {{weg, zurueck}}, false},
        {"the focus back alone", {{zurueck}}, false},
        {"the focus lost, and back a frame later", {{weg}, {zurueck}}, true},
        {"lost while paused by the key: still paused", {{pause}, {weg}}, true},
        {"lost twice", {{weg}, {zurueck}, {weg}}, true},
        {"lost, then the Pause key", {{weg}, {zurueck, pause}}, false},
        {"lost, then a click on the box", {{weg}, {zurueck, box}}, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TearDown();
        SetUp();
        for (const auto& frame : fall.frames) {
            for (const sf::Event& event : frame)
                spiel->handleEvent(event);
            spiel->service();
        }
        EXPECT_EQ(spiel->pausedBox().checked, fall.pausiert);
        EXPECT_EQ(paused.load(), fall.pausiert);
    }
}

TEST_F(Programm, APausedBoardIsPaintedUnderTheVeilOnceAndAgainOnlyWhenItChanged) {
    // Frames in the program's own window, as it runs them.
    const auto frame = [&] {
        spiel->frame();
    };
    frame();
    EXPECT_EQ(spiel->veil().paintings(), 0u) << "no veil in play";
    spiel->handleEvent(keyPressed(sf::Keyboard::Pause));
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(spiel->veil().paintings(), 1u) << "five paused frames, one picture";
    // A tick that had begun before the pause lands after its picture.
    spiel->battle()->board().step();
    frame();
    frame();
    EXPECT_EQ(spiel->veil().paintings(), 2u) << "the board changed under the veil";
    // A box switched while paused shows under the veil.
    spiel->handleEvent(mousePressed(784, 584)); // "Steinformationen" at (775, 575)
    frame();
    frame();
    EXPECT_EQ(spiel->veil().paintings(), 3u) << "the bar changed";
}

TEST_F(Programm, NeuesSpielWhilePausedStartsARunningGameAndUnchecksPausiert) {
    spiel->handleEvent(keyPressed(sf::Keyboard::Pause));
    markieren(*spiel->battle());
    spiel->handleEvent(mousePressed(460, 579)); // "Neues Spiel" at (400, 567), 120 x 25
    ASSERT_TRUE(spiel->battle());
    EXPECT_FALSE(markiert(*spiel->battle()));
    EXPECT_FALSE(paused);
    EXPECT_FALSE(spiel->pausedBox().checked);
    EXPECT_TRUE(running);
}

TEST_F(Programm, ARequestedRestartBringsANewGameAndLeavesThePausiertBoxAlone) {
    spiel->handleEvent(keyPressed(sf::Keyboard::Pause));
    markieren(*spiel->battle());
    ASSERT_TRUE(markiert(*spiel->battle()));
    restartRequested = true;
    spiel->service();
    ASSERT_TRUE(spiel->battle());
    EXPECT_FALSE(markiert(*spiel->battle()));
    EXPECT_FALSE(restartRequested);
    EXPECT_FALSE(paused);
    EXPECT_TRUE(spiel->pausedBox().checked);
}

struct Kasten {
    const char* label;
    CheckBox& (Wabenfall::*box)();
    sf::Vector2f square; // its top-left corner
    bool labelRechts;
};

struct Knopf {
    const char* label;
    Button& (Wabenfall::*knopf)();
    sf::FloatRect rechteck;
};

TEST_F(Programm, TheBarSaysWhatItShouldWhereItShould) {
    const Kasten kaesten[] = {
        {"Vollbild", &Wabenfall::fullscreenBox, {7.f, 548.f}, true},
        {"Musik abspielen", &Wabenfall::musicBox, {7.f, 575.f}, true},
        {"Pausiert", &Wabenfall::pausedBox, {775.f, 548.f}, false},
        {"Steinformationen", &Wabenfall::formationsBox, {775.f, 575.f}, false},
    };
    for (const Kasten& k : kaesten) {
        CheckBox& box = ((*spiel).*k.box)();
        EXPECT_EQ(box.label().getString(), utf8(k.label));
        EXPECT_EQ(box.getPosition(), k.square) << k.label;
        // The label, white and of size 20, beside the square on its side.
        EXPECT_EQ(box.label().getCharacterSize(), 20u) << k.label;
        EXPECT_EQ(box.label().getFillColor(), sf::Color::White) << k.label;
        const sf::FloatRect label = box.getTransform().transformRect(box.label().getGlobalBounds());
        if (k.labelRechts)
            EXPECT_GT(label.left, k.square.x + 18.f) << k.label;
        else
            EXPECT_LT(label.left + label.width, k.square.x) << k.label;
    }
    const Knopf knoepfe[] = {
        {"Beenden", &Wabenfall::quitButton, {290.f, 567.f, 95.f, 25.f}},
        {"Neues Spiel", &Wabenfall::newGameButton, {400.f, 567.f, 120.f, 25.f}},
    };
    for (const Knopf& k : knoepfe) {
        Button& knopf = ((*spiel).*k.knopf)();
        EXPECT_EQ(knopf.label().getString(), utf8(k.label));
        EXPECT_EQ(knopf.getPosition(), sf::Vector2f(k.rechteck.left, k.rechteck.top)) << k.label;
        EXPECT_EQ(knopf.frame().getSize(), sf::Vector2f(k.rechteck.width, k.rechteck.height)) << k.label;
        // The battle's buttons: a white frame at alpha 155, 4 pixels thick, nothing inside, and
        // a white label of size 20.
        EXPECT_EQ(knopf.frame().getFillColor(), sf::Color::Transparent) << k.label;
        EXPECT_EQ(knopf.frame().getOutlineColor(), sf::Color(255, 255, 255, 155)) << k.label;
        EXPECT_EQ(knopf.frame().getOutlineThickness(), 4.f) << k.label;
        EXPECT_EQ(knopf.label().getCharacterSize(), 20u) << k.label;
        EXPECT_EQ(knopf.label().getFillColor(), sf::Color::White) << k.label;
    }
}

// The frames of a second and a half in the real window: their mean time, and the time below
// which the quickest tenth of them lie. The mean holds the limit from below over the whole
// span; the quicker frames, which a busy machine's late frames leave alone, show the pace the
// limit lets the loop keep.
struct Tick {
    float mittel;
    float zehntel;
};
Tick takt(Wabenfall& spiel) {
    spiel.frame();
    const int frames = 90;
    std::vector<float> zeiten;
    sf::Clock ganz, uhr;
    for (int i = 0; i < frames; ++i) {
        spiel.frame();
        zeiten.push_back(uhr.restart().asSeconds());
    }
    const float mittel = ganz.getElapsedTime().asSeconds() / frames;
    std::nth_element(zeiten.begin(), zeiten.begin() + frames / 10, zeiten.end());
    return {mittel, zeiten[frames / 10]};
}

// Sixty frames a second, neither faster nor visibly slower: drawing a frame takes a few
// milliseconds here, so without the limit frames would follow each other that fast, and with
// a lower one they would all wait for its pace. The slow side allows 40 a second for a loaded
// machine's late wake-ups; a limit of 30 or less shows beyond it.
TEST_F(Programm, TheWindowKeepsToSixtyFramesASecondAlsoWhenMadeAnew) {
    const float limit = 1.f / 60.f;
    const float slowest = 1.f / 40.f;
    const auto erwarteSechzig = [&](const char* wann) {
        const Tick gemessen = takt(*spiel);
        EXPECT_GE(gemessen.mittel, limit * 0.95f) << wann << ": faster than sixty a second";
        EXPECT_LE(gemessen.zehntel, slowest)
            << wann << ": even the quicker frames are slower than forty a second";
    };
    erwarteSechzig("the first window");
    spiel->handleEvent(mousePressed(16, 557)); // "Vollbild" on
    ASSERT_EQ(spiel->window().getSize(), sf::Vector2u(1280, 1024));
    spiel->handleEvent(mousePressed(26, 923)); // and off, in the scaled scene
    ASSERT_EQ(spiel->window().getSize(), sf::Vector2u(800, 600));
    erwarteSechzig("the window made anew");
}

TEST_F(Programm, OnAFullScreenAClickHitsTheBoxUnderItInTheScaledScene) {
    spiel->handleEvent(mousePressed(16, 557)); // the middle of the "Vollbild" square
    ASSERT_TRUE(spiel->fullscreenBox().checked);
    // The display is 1280 x 1024: the scene is scaled by 1.6 with bars of 32 above and below.
    ASSERT_EQ(spiel->window().getSize(), sf::Vector2u(1280, 1024));
    // Where "Pausiert" stood in the window, (784, 557), the full screen shows the board.
    spiel->handleEvent(mousePressed(784, 557));
    EXPECT_FALSE(paused);
    // Its square's middle on the scaled screen: (784 x 1.6, 32 + 557 x 1.6).
    spiel->handleEvent(mousePressed(1254, 923));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(spiel->pausedBox().checked);
    // "Steinformationen" below it, (784, 584) in the scene.
    spiel->handleEvent(mousePressed(1254, 966));
    EXPECT_TRUE(formationsEnabled);
    // The click at the scaled "Vollbild" box brings the window back.
    spiel->handleEvent(mousePressed(26, 923));
    EXPECT_FALSE(spiel->fullscreenBox().checked);
    EXPECT_EQ(spiel->window().getSize(), sf::Vector2u(800, 600));
}

TEST(ProgrammMusik, PlaysNikolausTannebaumAndAlleJahreInThisOrderThenFromTheFirstAgain) {
    resetZustand();
    // Songs pass in a moment on a clock that only pretends to sleep; each sleep notes the song.
    auto wecker = std::make_shared<Scheinwecker>(std::chrono::hours(2));
    std::atomic<Player*> musik{nullptr};
    wecker->beobachter = [&musik](Schlaf& schlaf) {
        if (Player* player = musik.load())
            schlaf.puffer = player->buffer();
    };
    auto spiel = std::make_unique<Wabenfall>(nullptr, wecker);
    musik = &spiel->music();
    spiel->frame(); // the music waits for the first frame
    // Three songs decode on the music thread as their turns come; a slow build takes a while.
    bool geparkt = false;
    for (int versuch = 0; versuch < 24 && !geparkt; ++versuch)
        geparkt = wecker->wartetAnGrenze();
    ASSERT_TRUE(geparkt);
    std::vector<const void*> folge;
    for (const Schlaf& schlaf : wecker->schlaefe())
        if (schlaf.puffer && (folge.empty() || folge.back() != schlaf.puffer))
            folge.push_back(schlaf.puffer);
    ASSERT_GE(folge.size(), 4u);
    const char* const lieder[] = {"Musik/Nikolaus.ogg", "Musik/Tannebaum.ogg", "Musik/Alle Jahre.ogg",
                                  "Musik/Nikolaus.ogg"};
    for (std::size_t i = 0; i < 4; ++i) {
        const sf::SoundBuffer& lied = resources().get<sf::SoundBuffer>(lieder[i]);
        EXPECT_GT(lied.getDuration(), sf::seconds(10.f)) << lieder[i];
        EXPECT_EQ(folge[i], &lied) << "song " << i << " should be " << lieder[i];
    }
    running = false;
    spiel.reset();
    resetZustand();
}

struct Ausgang {
    const char* was;
    std::function<void(Wabenfall&)> tun;
};

TEST(ProgrammEnde, CloseEscapeBeendenAndAStopSignalEndTheBattleAndTheMusic) {
    const sf::Event zu = eventOf(sf::Event::Closed);
    auto ereignis = [](sf::Event event) {
        return [event](Wabenfall& spiel) {
            spiel.handleEvent(event);
        };
    };
    // As a desktop starts the game, whatever this test program inherited (an ignore stays).
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
    StopSignal::install();
    const Ausgang ausgaenge[] = {
        {"the close box", ereignis(zu)},
        {"Escape", ereignis(keyPressed(sf::Keyboard::Escape))},
        {"Beenden", ereignis(mousePressed(337, 579))}, // "Beenden" at (290, 567), 95 x 25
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
    for (const Ausgang& ausgang : ausgaenge) {
        resetZustand();
        StopSignal::forget();
        Wabenfall spiel;
        spiel.frame(); // the battle and the music are under way
        ausgang.tun(spiel);
        for (int frame = 0; frame < 5 && running; ++frame)
            spiel.frame();
        EXPECT_FALSE(running) << ausgang.was << ": the loop goes on";
        if (running)
            continue;
        spiel.run(); // returns at once: the loop is over
        EXPECT_FALSE(running) << ausgang.was;
        EXPECT_TRUE(spiel.ended()) << ausgang.was;
        EXPECT_EQ(spiel.battle(), nullptr) << ausgang.was;
        EXPECT_FALSE(spiel.music().playing()) << ausgang.was;
    }
    StopSignal::forget();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
    resetZustand();
}

// Whether the bar, as the next frame lays it down, shows the "Vollbild" box checked: its mark
// passes (21, 555) of the scene, where the night is dark.
bool vollbildGezeigt(Wabenfall& spiel) {
    spiel.frame();
    sf::RenderTexture bild;
    bild.create(800, 600);
    spiel.draw(bild);
    bild.display();
    const sf::Color p = bild.getTexture().copyToImage().getPixel(21, 555);
    return p.r > 200 && p.g > 200 && p.b > 200;
}

// One step of a player switching the screen: F11, or a click on the "Vollbild" square's middle
// (16, 557) of the scene, at (16, 557) in the window or (26, 923) on the 1280 x 1024 full screen
// (scaled by 1.6, below a bar of 32 rows).
struct Schritt {
    const char* was;
    sf::Event eingabe;
    bool vollbild;
};

TEST_F(Programm, F11AndTheVollbildBoxSwitchTheScreenInStepWithEachOther) {
    const Schritt schritte[] = {
        {"F11 from the window", keyPressed(sf::Keyboard::F11), true},
        {"F11 in the full screen", keyPressed(sf::Keyboard::F11), false},
        {"F11 once more", keyPressed(sf::Keyboard::F11), true},
        {"a click on the scaled box after F11", mousePressed(26, 923), false},
        {"a click on the box in the window", mousePressed(16, 557), true},
        {"F11 after the click", keyPressed(sf::Keyboard::F11), false},
        {"a click on the box after F11", mousePressed(16, 557), true},
        {"a second click on the scaled box", mousePressed(26, 923), false},
    };
    for (const Schritt& schritt : schritte) {
        spiel->handleEvent(schritt.eingabe);
        EXPECT_EQ(spiel->fullscreenBox().checked, schritt.vollbild) << schritt.was;
        EXPECT_EQ(spiel->inFullscreen(), schritt.vollbild) << schritt.was;
        EXPECT_EQ(vollbildGezeigt(*spiel), schritt.vollbild) << schritt.was << ": the box as drawn";
        EXPECT_TRUE(spiel->window().isOpen()) << schritt.was;
        const sf::FloatRect v = spiel->window().getView().getViewport();
        if (schritt.vollbild) {
            EXPECT_EQ(spiel->window().getSize(), sf::Vector2u(1280, 1024)) << schritt.was;
            // 1280 x 960 of the scene, bars of 32 above and below.
            EXPECT_EQ(v, sf::FloatRect(0.f, 0.03125f, 1.f, 0.9375f)) << schritt.was;
        } else {
            EXPECT_EQ(spiel->window().getSize(), sf::Vector2u(800, 600)) << schritt.was;
            EXPECT_EQ(v, sf::FloatRect(0.f, 0.f, 1.f, 1.f)) << schritt.was;
        }
    }
    // The switching touched nothing else of the bar.
    EXPECT_FALSE(paused);
    EXPECT_FALSE(formationsEnabled);
    EXPECT_TRUE(spiel->music().playing());
}

} // namespace

} // namespace wabenfall
