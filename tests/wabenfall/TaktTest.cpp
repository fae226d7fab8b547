// The battle's tick thread on a clock that only pretends to sleep, and on the real one where
// the question is how soon it ends.
#include "Farbvergleich.hpp"
#include "Scheinwecker.hpp"
#include "WabenfallBattle.hpp"
#include "Zustand.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace wabenfall {

using namespace std::chrono_literals;

namespace {

// Every free cell of the board (but those left open) holds a settled stone; neighbours never
// share a colour, so nothing is cleared and nothing can move: the next pieces of both players
// cannot enter.
void fuellen(Spielfeld& feld, const std::vector<Zelle>& offen = {}) {
    for (int c = 0; c < Spalten; ++c)
        for (int r = 0; r < Reihen; ++r) {
            bool frei = false;
            for (const Zelle& z : offen)
                frei |= z.column == c && z.row == r;
            if (!frei)
                feld.place(c, r, std::make_unique<Stein>(0, static_cast<std::uint8_t>((c + 2 * r) % Farben)));
        }
}

long fingerabdruck(Spielfeld& feld, std::size_t& steine) {
    long summe = 0;
    steine = 0;
    for (int c = 0; c < Spalten; ++c)
        for (int r = 0; r < Reihen; ++r)
            if (const Stein* s = feld.stone(c, r)) {
                ++steine;
                summe += (c * Reihen + r + 1) * 7919L + s->colour * 31L + s->owner;
            }
    return summe;
}

class Tick : public testing::Test {
protected:
    void SetUp() override {
        resetZustand();
        neuerWecker(Rechenzeit, 0ms);
    }
    // Before the battle begins: a clock whose ticks cost rechenzeit and whose every sleep
    // wakes verschlafen late.
    void neuerWecker(Wecker::Duration rechenzeit, Wecker::Duration verschlafen) {
        wecker = std::make_shared<Scheinwecker>(0ms, rechenzeit, verschlafen);
        wecker->beobachter = [this](Schlaf& schlaf) {
            schlaf.neustart = restartRequested;
            if (WabenfallBattle* b = battle.load()) {
                std::lock_guard<std::mutex> lock(b->board().mutex());
                schlaf.fingerabdruck = fingerabdruck(b->board(), schlaf.steine);
            }
        };
    }
    void TearDown() override {
        running = false;
        eigene.reset();
        resetZustand();
    }

    // The battle's thread stands at its first sleep until the test lets the time run.
    void beginnen() {
        eigene = std::make_unique<WabenfallBattle>(wecker);
        ASSERT_TRUE(wecker->wartetAnGrenze());
        battle = eigene.get();
    }
    void laufenBis(Wecker::Duration grenze) {
        wecker->grenze(grenze);
        ASSERT_TRUE(wecker->wartetAnGrenze());
    }

    static constexpr Wecker::Duration Rechenzeit{30}; // what each tick costs on the pretend clock
    std::shared_ptr<Scheinwecker> wecker;
    std::atomic<WabenfallBattle*> battle{nullptr};
    std::unique_ptr<WabenfallBattle> eigene;
};

constexpr Wecker::Duration Tick::Rechenzeit;

TEST_F(Tick, TicksBeginEvery550MsTheirOwnTimeIncluded) {
    beginnen();
    laufenBis(5500ms);
    const auto schlaefe = wecker->schlaefe();
    ASSERT_GE(schlaefe.size(), 10u);
    // The first sleep is a whole interval; after it each tick's 30 ms are taken off the next.
    EXPECT_EQ(schlaefe[0].dauer, 550ms);
    for (std::size_t k = 1; k < 10; ++k) {
        EXPECT_EQ(schlaefe[k].beginn, Wecker::Duration(550 * k + 30)) << "sleep " << k;
        EXPECT_EQ(schlaefe[k].dauer, 520ms) << "sleep " << k;
        // One tick between two sleeps: the board has changed (pieces enter, then fall).
        EXPECT_NE(schlaefe[k].fingerabdruck, schlaefe[k - 1].fingerabdruck) << "sleep " << k;
    }
    // The first tick brought both first pieces.
    EXPECT_EQ(schlaefe[1].steine, 8u);
}

TEST_F(Tick, APausedBoardStaysAsItIsButTheThreadKeepsItsRhythm) {
    paused = true;
    beginnen();
    laufenBis(5500ms);
    auto schlaefe = wecker->schlaefe();
    ASSERT_GE(schlaefe.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(schlaefe[k].steine, 0u) << "sleep " << k;
        EXPECT_EQ(schlaefe[k].beginn, Wecker::Duration(k == 0 ? 0 : 550 * k + 30)) << "sleep " << k;
    }
    // Unpaused, the next interval's tick brings the first pieces.
    paused = false;
    laufenBis(6600ms);
    schlaefe = wecker->schlaefe();
    ASSERT_GE(schlaefe.size(), 12u);
    EXPECT_EQ(schlaefe[10].steine, 0u);
    EXPECT_EQ(schlaefe[11].steine, 8u);
}

TEST_F(Tick, ALossStopsTheTicksAndAsksForANewGameTenSecondsLater) {
    beginnen();
    {
        std::lock_guard<std::mutex> lock(eigene->board().mutex());
        fuellen(eigene->board());
    }
    laufenBis(20000ms);
    {
        std::lock_guard<std::mutex> lock(eigene->board().mutex());
        EXPECT_TRUE(eigene->leftPlayer().lost);
        EXPECT_TRUE(eigene->rightPlayer().lost);
    }
    const auto schlaefe = wecker->schlaefe();
    // The tick at 550 ms loses both players; from then on the thread waits in steps of 100 ms
    // and the board never changes again.
    ASSERT_GE(schlaefe.size(), 102u);
    for (std::size_t k = 1; k < schlaefe.size(); ++k) {
        EXPECT_EQ(schlaefe[k].dauer, 100ms) << "sleep " << k;
        EXPECT_EQ(schlaefe[k].fingerabdruck, schlaefe[1].fingerabdruck) << "sleep " << k;
    }
    Wecker::Duration erstmals{-1};
    for (const Schlaf& schlaf : schlaefe)
        if (schlaf.neustart) {
            erstmals = schlaf.beginn;
            break;
        }
    // The losing tick began at 550 ms and took its 30; ten seconds of waiting follow.
    EXPECT_EQ(erstmals, 10580ms);
    EXPECT_EQ(schlaefe[1].beginn, 580ms);
}

// A busy machine wakes the thread 30 ms late from every sleep. (Times in whole milliseconds
// of the pretend clock, so that a failure prints them as numbers.)
constexpr long Spaet = 30;

long ms(Wecker::Duration zeit) {
    return static_cast<long>(zeit.count());
}

TEST_F(Tick, WokenLateFromEverySleepTheTicksKeepToTheirDeadlines) {
    // Each tick is late by its own late waking, none by the ones before.
    neuerWecker(0ms, Wecker::Duration(Spaet));
    beginnen();
    laufenBis(5500ms);
    const auto schlaefe = wecker->schlaefe();
    ASSERT_GE(schlaefe.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k) {
        // Tick k (after sleep k - 1) runs at its deadline 550 k plus the one late waking; its
        // sleep lasts to the next deadline.
        const long tick = 550 * static_cast<long>(k);
        EXPECT_EQ(ms(schlaefe[k].beginn), k == 0 ? 0 : tick + Spaet) << "sleep " << k;
        EXPECT_EQ(ms(schlaefe[k].beginn + schlaefe[k].dauer), tick + 550) << "sleep " << k;
        if (k > 0) {
            EXPECT_NE(schlaefe[k].fingerabdruck, schlaefe[k - 1].fingerabdruck) << "sleep " << k;
        }
    }
}

TEST_F(Tick, WokenLateFromEveryStepTheWaitAfterALossStillEndsTenSecondsAfterItBegan) {
    // Only the last step's late waking remains, not a hundred of them. A full board: the tick
    // at 550 ms (woken at 580) loses the game.
    neuerWecker(0ms, Wecker::Duration(Spaet));
    beginnen();
    {
        std::lock_guard<std::mutex> lock(eigene->board().mutex());
        fuellen(eigene->board());
    }
    laufenBis(20000ms);
    const auto schlaefe = wecker->schlaefe();
    ASSERT_GE(schlaefe.size(), 102u);
    // The wait begins as the losing tick ends, at 580; its k-th step sleeps to 580 + 100 k.
    const long warten = 550 + Spaet;
    EXPECT_EQ(ms(schlaefe[1].beginn), warten);
    for (std::size_t k = 1; k <= 100; ++k)
        EXPECT_EQ(ms(schlaefe[k].beginn + schlaefe[k].dauer), warten + 100 * static_cast<long>(k))
            << "step " << k;
    long erstmals = -1;
    for (const Schlaf& schlaf : schlaefe)
        if (schlaf.neustart) {
            erstmals = ms(schlaf.beginn);
            break;
        }
    EXPECT_EQ(erstmals, warten + 10000 + Spaet) << "ten seconds after the wait began, and one late waking";
}

TEST_F(Tick, AThreadWokenMoreThanATickLateStartsTheRhythmAfreshInsteadOfCatchingUp) {
    // One sleep overslept by two seconds, as a machine that stalled: the tick that was due
    // runs once on waking, and the next follows a whole interval later, not four at once.
    auto beobachten = wecker->beobachter;
    wecker->beobachter = [beobachten](Schlaf& schlaf) {
        beobachten(schlaf);
        if (schlaf.beginn == 1680ms)
            schlaf.verschlafen = 2000ms;
    };
    beginnen();
    laufenBis(6000ms);
    const auto schlaefe = wecker->schlaefe();
    ASSERT_GE(schlaefe.size(), 6u);
    // Sleep 3 (from 1680) was to end at 2200 and ended at 4200; the tick then takes its 30.
    EXPECT_EQ(ms(schlaefe[3].beginn), 1680);
    EXPECT_EQ(ms(schlaefe[4].beginn), 4230);
    EXPECT_EQ(ms(schlaefe[4].dauer), 520);
    EXPECT_EQ(ms(schlaefe[5].beginn), 4780);
    EXPECT_NE(schlaefe[4].fingerabdruck, schlaefe[3].fingerabdruck);
}

// The board's picture lies with its 2-pixel frame at (172, 162), the cells from (174, 164)
// at a pitch of 28 x 24, even rows half a cell to the right. A point on a stone's face, left of
// its symbol, shows the stone's own picture; the same point of an open cell shows the board's.
void erwarteBild(const sf::Image& bild, Spielfeld& feld) {
    const sf::Image brett = committedPicture("Wabenfall/Grafik/Spielfeld.png");
    ASSERT_EQ(brett.getSize(), sf::Vector2u(452, 372));
    std::lock_guard<std::mutex> lock(feld.mutex());
    for (int c = 0; c < Spalten; ++c)
        for (int r = 0; r < Reihen; ++r) {
            if (feld.isWall(c, r))
                continue;
            const int x = 28 * c + (r % 2 == 0 ? 14 : 0) + 5, y = 24 * r + 16;
            const sf::Color darunter = blendOver(brett.getPixel(x + 2, y + 2), sf::Color::Black);
            sf::Color erwartet = darunter;
            if (const Stein* s = feld.stone(c, r)) {
                const sf::Image stein =
                    committedPicture("Wabenfall/Grafik/Hexagon" + std::to_string(s->colour) + "_w.png");
                erwartet = blendOver(stein.getPixel(5, 16), darunter);
            }
            const sf::Color gesehen = bild.getPixel(174 + x, 164 + y);
            EXPECT_LE(colourDistance(gesehen, erwartet), 6)
                << "cell (" << c << ", " << r << ")" << (feld.stone(c, r) ? " with a stone" : " open");
        }
}

struct Einer {
    const char* was;
    int verlierer;            // whose piece cannot enter
    std::vector<Zelle> offen; // the cells left empty in the otherwise full board
    int ersteSpalte;          // where the other player's straight piece enters in row 0
};

TEST_F(Tick, OnePlayerLosingStopsTheTicksForTheWholeBoard) {
    // The board is full but for the other player's entry cells in row 0 and the cells below
    // them in row 1, which no settled stone can reach: the other piece enters and, were the
    // board still ticking, would slide down into row 1 at the next tick.
    const Einer faelle[] = {
        {"the left player loses alone",
         LinkerSpieler,
         {{9, 0}, {10, 0}, {11, 0}, {12, 0}, {9, 1}, {10, 1}, {11, 1}, {12, 1}},
         9},
        {"the right player loses alone",
         RechterSpieler,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}},
         2},
    };
    for (const Einer& fall : faelle) {
        SetUp();
        beginnen();
        Spielfeld& feld = eigene->board();
        {
            std::lock_guard<std::mutex> lock(feld.mutex());
            fuellen(feld, fall.offen);
        }
        laufenBis(20000ms);
        const int anderer = fall.verlierer == LinkerSpieler ? RechterSpieler : LinkerSpieler;
        {
            std::lock_guard<std::mutex> lock(feld.mutex());
            EXPECT_TRUE((fall.verlierer == LinkerSpieler ? eigene->leftPlayer() : eigene->rightPlayer()).lost)
                << fall.was;
            EXPECT_FALSE((anderer == LinkerSpieler ? eigene->leftPlayer() : eigene->rightPlayer()).lost)
                << fall.was;
            // The other player's piece still stands where it entered.
            for (int c = fall.ersteSpalte; c < fall.ersteSpalte + 4; ++c) {
                const Stein* s = feld.stone(c, 0);
                ASSERT_NE(s, nullptr) << fall.was << ": nothing in (" << c << ", 0)";
                EXPECT_EQ(s->owner, anderer) << fall.was << ": (" << c << ", 0)";
            }
        }
        const auto schlaefe = wecker->schlaefe();
        ASSERT_GE(schlaefe.size(), 102u) << fall.was;
        // The tick at 550 ms lost the game; from then on the thread only waits, and the board
        // never changes again.
        for (std::size_t k = 1; k < schlaefe.size(); ++k) {
            EXPECT_EQ(schlaefe[k].dauer, 100ms) << fall.was << ", sleep " << k;
            EXPECT_EQ(schlaefe[k].fingerabdruck, schlaefe[1].fingerabdruck) << fall.was << ", sleep " << k;
        }
        running = false;
        eigene.reset();
        battle = nullptr;
        TearDown();
    }
}

struct Moment {
    const char* was;
    std::chrono::milliseconds nach; // since the battle began, on the real clock
    bool verloren;
};

TEST(TaktEnde, TheThreadEndsWithin100MsWhereverItSleeps) {
    const Moment momente[] = {
        {"in a tick interval", 150ms, false},
        {"in the wait after a loss", 900ms, true},
    };
    for (const Moment& moment : momente) {
        resetZustand();
        auto battle = std::make_unique<WabenfallBattle>();
        if (moment.verloren) {
            std::lock_guard<std::mutex> lock(battle->board().mutex());
            fuellen(battle->board());
        }
        std::this_thread::sleep_for(moment.nach);
        {
            std::lock_guard<std::mutex> lock(battle->board().mutex());
            EXPECT_EQ(battle->leftPlayer().lost, moment.verloren) << moment.was;
        }
        running = false;
        const auto vorher = std::chrono::steady_clock::now();
        battle.reset();
        const auto gebraucht = std::chrono::steady_clock::now() - vorher;
        EXPECT_LT(gebraucht, 100ms) << moment.was;
        EXPECT_FALSE(restartRequested) << moment.was;
    }
    resetZustand();
}

TEST(TaktNebenher, TheMainThreadSteersPausesAndDrawsWhileTheTicksRun) {
    // What the main thread does every frame, for three ticks of the real clock, while the tick
    // thread moves the stones. (Under ThreadSanitizer this is where an unguarded touch shows.)
    resetZustand();
    sf::RenderTexture bild;
    ASSERT_TRUE(bild.create(800, 600));
    auto battle = std::make_unique<WabenfallBattle>();
    const auto beginn = std::chrono::steady_clock::now();
    for (int frame = 0; std::chrono::steady_clock::now() - beginn < 1700ms; ++frame) {
        battle->steer(frame % 3 == 0, frame % 5 == 0, frame % 7 == 0, frame % 2 == 0);
        // Paused between the ticks only: the first pieces still enter at 550 ms.
        const auto seit = std::chrono::steady_clock::now() - beginn;
        paused = (seit > 100ms && seit < 400ms) || (seit > 700ms && seit < 1000ms);
        formationsEnabled = frame % 40 < 20;
        bild.clear();
        bild.draw(*battle);
        bild.display();
        std::this_thread::sleep_for(10ms);
    }
    // Paused for longer than a tick, the board stands still: the last picture shows each stone
    // the board holds in its cell, and nothing in the open cells.
    paused = true;
    std::this_thread::sleep_for(700ms);
    bild.clear();
    bild.draw(*battle);
    bild.display();
    erwarteBild(bild.getTexture().copyToImage(), battle->board());
    paused = false;
    {
        // Every stone a player steers lies on the board.
        std::lock_guard<std::mutex> lock(battle->board().mutex());
        std::size_t steine = 0;
        fingerabdruck(battle->board(), steine);
        EXPECT_GE(steine, 8u) << "the first pieces entered";
        for (Spieler* spieler : {&battle->leftPlayer(), &battle->rightPlayer()})
            for (const Stein* stein : spieler->current) {
                bool gefunden = false;
                for (int c = 0; c < Spalten; ++c)
                    for (int r = 0; r < Reihen; ++r)
                        gefunden |= battle->board().stone(c, r) == stein;
                EXPECT_TRUE(gefunden);
            }
    }
    running = false;
    battle.reset();
    resetZustand();
}

} // namespace

} // namespace wabenfall
