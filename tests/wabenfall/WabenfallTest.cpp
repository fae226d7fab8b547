// The battle program in a window of its own, fed with hand-made events: the bar's boxes and
// buttons at their places, the Pause key, a requested restart, the ways out, and the view
// that fits the scene into a full screen.
#include "Wabenfall.hpp"
#include "StopSignal.hpp"
#include "Zustand.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>

namespace {

sf::Event klick(int x, int y) {
    sf::Event event;
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton.button = sf::Mouse::Left;
    event.mouseButton.x = x;
    event.mouseButton.y = y;
    return event;
}

sf::Event taste(sf::Keyboard::Key code) {
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    event.key = {code, false, false, false, false};
    return event;
}

// Leaves a mark on the current board: a new game's board does not have it.
void markieren(WabenfallBattle& battle) {
    std::lock_guard<std::mutex> lock(battle.spielfeld().sperre());
    battle.spielfeld().legen(10, 10, std::make_unique<Stein>(0, std::uint8_t(1)));
}
bool markiert(WabenfallBattle& battle) {
    std::lock_guard<std::mutex> lock(battle.spielfeld().sperre());
    for (int r = 10; r < Reihen; ++r)
        for (int c = 9; c <= 11; ++c)
            if (const Stein* s = battle.spielfeld().stein(c, r))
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
    EXPECT_TRUE(spiel->fenster().isOpen());
    EXPECT_EQ(spiel->fenster().getSize(), sf::Vector2u(800, 600));
    EXPECT_TRUE(spiel->musik().playing());
    EXPECT_TRUE(spiel->battle());
    EXPECT_FALSE(spiel->vollbild().checked);
    EXPECT_TRUE(spiel->musikBox().checked);
    EXPECT_FALSE(spiel->pausiert().checked);
    EXPECT_FALSE(spiel->steinformationen().checked);
}

TEST_F(Programm, TheBoxesOfTheBarSitWhereTheyBelongAndSetTheirFlags) {
    // Squares: "Pausiert" from (775, 548), "Steinformationen" from (775, 575), "Musik
    // abspielen" from (7, 575); a click in the middle of each.
    spiel->handleEvent(klick(784, 557));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(spiel->pausiert().checked);
    spiel->handleEvent(klick(784, 584));
    EXPECT_TRUE(formationsEnabled);
    spiel->handleEvent(klick(16, 584));
    EXPECT_FALSE(spiel->musik().playing());
    spiel->handleEvent(klick(16, 584));
    EXPECT_TRUE(spiel->musik().playing());
    // Just outside the squares nothing happens.
    spiel->handleEvent(klick(775, 557));
    spiel->handleEvent(klick(793, 584));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(formationsEnabled);
}

TEST_F(Programm, ThePauseKeyFlipsTheBoxAndTheFlagTogether) {
    spiel->handleEvent(taste(sf::Keyboard::Pause));
    EXPECT_TRUE(paused);
    EXPECT_TRUE(spiel->pausiert().checked);
    spiel->handleEvent(taste(sf::Keyboard::Pause));
    EXPECT_FALSE(paused);
    EXPECT_FALSE(spiel->pausiert().checked);
}

TEST_F(Programm, NeuesSpielWhilePausedStartsARunningGameAndUnchecksPausiert) {
    spiel->handleEvent(taste(sf::Keyboard::Pause));
    markieren(*spiel->battle());
    spiel->handleEvent(klick(460, 579)); // "Neues Spiel" at (400, 567), 120 x 25
    ASSERT_TRUE(spiel->battle());
    EXPECT_FALSE(markiert(*spiel->battle()));
    EXPECT_FALSE(paused);
    EXPECT_FALSE(spiel->pausiert().checked);
    EXPECT_TRUE(running);
}

TEST_F(Programm, ARequestedRestartBringsANewGameAndLeavesThePausiertBoxAlone) {
    spiel->handleEvent(taste(sf::Keyboard::Pause));
    markieren(*spiel->battle());
    ASSERT_TRUE(markiert(*spiel->battle()));
    restartRequested = true;
    spiel->service();
    ASSERT_TRUE(spiel->battle());
    EXPECT_FALSE(markiert(*spiel->battle()));
    EXPECT_FALSE(restartRequested);
    EXPECT_FALSE(paused);
    EXPECT_TRUE(spiel->pausiert().checked);
}

struct Ausgang {
    const char* was;
    std::function<void(Wabenfall&)> tun;
};

TEST(ProgrammEnde, CloseEscapeBeendenAndAStopSignalEndTheBattleAndTheMusic) {
    sf::Event zu;
    zu.type = sf::Event::Closed;
    auto ereignis = [](sf::Event event) {
        return [event](Wabenfall& spiel) {
            spiel.handleEvent(event);
        };
    };
    StopSignal::install();
    const Ausgang ausgaenge[] = {
        {"the close box", ereignis(zu)},
        {"Escape", ereignis(taste(sf::Keyboard::Escape))},
        {"Beenden", ereignis(klick(337, 579))}, // "Beenden" at (290, 567), 95 x 25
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
        EXPECT_TRUE(spiel.beendet()) << ausgang.was;
        EXPECT_EQ(spiel.battle(), nullptr) << ausgang.was;
        EXPECT_FALSE(spiel.musik().playing()) << ausgang.was;
    }
    StopSignal::forget();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
    resetZustand();
}

struct Bildschirm {
    sf::Vector2u groesse;
    sf::FloatRect viewport;
};

TEST(Vollbild, TheSceneIsScaledToFitCentredWithBlackBars) {
    const Bildschirm schirme[] = {
        {{800, 600}, {0.f, 0.f, 1.f, 1.f}},
        {{1280, 1024}, {0.f, 0.03125f, 1.f, 0.9375f}}, // 1280 x 960, bars of 32 above and below
        {{1920, 1080}, {0.125f, 0.f, 0.75f, 1.f}},     // 1440 x 1080, bars of 240 left and right
    };
    for (const Bildschirm& schirm : schirme) {
        const sf::View ansicht = szenenAnsicht(schirm.groesse);
        EXPECT_EQ(ansicht.getSize(), sf::Vector2f(800.f, 600.f));
        EXPECT_EQ(ansicht.getCenter(), sf::Vector2f(400.f, 300.f));
        const sf::FloatRect v = ansicht.getViewport();
        EXPECT_FLOAT_EQ(v.left, schirm.viewport.left) << schirm.groesse.x;
        EXPECT_FLOAT_EQ(v.top, schirm.viewport.top) << schirm.groesse.x;
        EXPECT_FLOAT_EQ(v.width, schirm.viewport.width) << schirm.groesse.x;
        EXPECT_FLOAT_EQ(v.height, schirm.viewport.height) << schirm.groesse.x;
    }
}

TEST(Vollbild, AClickOnTheScaledScreenLandsOnTheSceneUnderIt) {
    sf::RenderTexture schirm;
    ASSERT_TRUE(schirm.create(1280, 1024));
    schirm.setView(szenenAnsicht(schirm.getSize()));
    // The middle of the "Vollbild" square, (16, 557) in the scene, is (25.6, 923.2) on screen.
    const sf::Vector2f punkt = schirm.mapPixelToCoords({26, 923});
    EXPECT_NEAR(punkt.x, 16.f, 1.f);
    EXPECT_NEAR(punkt.y, 557.f, 1.f);
}

} // namespace
