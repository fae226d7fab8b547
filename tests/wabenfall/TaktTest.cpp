// The battle's tick thread on a clock that only pretends to sleep, and on the real one where
// the question is how soon it ends.
#include "ColourComparison.hpp"
#include "FakeWecker.hpp"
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
void fill(Spielfeld& board, const std::vector<Zelle>& open = {}) {
    for (int c = 0; c < ColumnCount; ++c)
        for (int r = 0; r < RowCount; ++r) {
            bool isOpen = false;
            for (const Zelle& z : open)
                isOpen |= z.column == c && z.row == r;
            if (!isOpen)
                board.place(c, r,
                            std::make_unique<Stein>(0, static_cast<std::uint8_t>((c + 2 * r) % Colours)));
        }
}

long fingerprint(Spielfeld& board, std::size_t& stones) {
    long sum = 0;
    stones = 0;
    for (int c = 0; c < ColumnCount; ++c)
        for (int r = 0; r < RowCount; ++r)
            if (const Stein* s = board.stone(c, r)) {
                ++stones;
                sum += (c * RowCount + r + 1) * 7919L + s->colour * 31L + s->owner;
            }
    return sum;
}

class Tick : public testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        newClock(WorkTime, 0ms);
    }
    // Before the battle begins: a clock whose ticks cost workTime and whose every sleep
    // wakes lateBy late.
    void newClock(Wecker::Duration workTime, Wecker::Duration lateBy) {
        clock = std::make_shared<FakeWecker>(0ms, workTime, lateBy);
        clock->observer = [this](Sleep& sleep) {
            sleep.restart = restartRequested;
            if (WabenfallBattle* b = battle.load()) {
                std::lock_guard<std::mutex> lock(b->board().mutex());
                sleep.fingerprint = fingerprint(b->board(), sleep.stones);
            }
        };
    }
    void TearDown() override {
        running = false;
        own.reset();
        resetGameState();
    }

    // The battle's thread stands at its first sleep until the test lets the time run.
    void begin() {
        own = std::make_unique<WabenfallBattle>(clock);
        ASSERT_TRUE(clock->waitsAtLimit());
        battle = own.get();
    }
    void runUntil(Wecker::Duration limit) {
        clock->limit(limit);
        ASSERT_TRUE(clock->waitsAtLimit());
    }

    static constexpr Wecker::Duration WorkTime{30}; // what each tick costs on the pretend clock
    std::shared_ptr<FakeWecker> clock;
    std::atomic<WabenfallBattle*> battle{nullptr};
    std::unique_ptr<WabenfallBattle> own;
};

constexpr Wecker::Duration Tick::WorkTime;

TEST_F(Tick, TicksBeginEvery550MsTheirOwnTimeIncluded) {
    begin();
    runUntil(5500ms);
    const auto sleeps = clock->sleeps();
    ASSERT_GE(sleeps.size(), 10u);
    // The first sleep is a whole interval; after it each tick's 30 ms are taken off the next.
    EXPECT_EQ(sleeps[0].duration, 550ms);
    for (std::size_t k = 1; k < 10; ++k) {
        EXPECT_EQ(sleeps[k].start, Wecker::Duration(550 * k + 30)) << "sleep " << k;
        EXPECT_EQ(sleeps[k].duration, 520ms) << "sleep " << k;
        // One tick between two sleeps: the board has changed (pieces enter, then fall).
        EXPECT_NE(sleeps[k].fingerprint, sleeps[k - 1].fingerprint) << "sleep " << k;
    }
    // The first tick brought both first pieces.
    EXPECT_EQ(sleeps[1].stones, 8u);
}

TEST_F(Tick, APausedBoardStaysAsItIsButTheThreadKeepsItsRhythm) {
    paused = true;
    begin();
    runUntil(5500ms);
    auto sleeps = clock->sleeps();
    ASSERT_GE(sleeps.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(sleeps[k].stones, 0u) << "sleep " << k;
        EXPECT_EQ(sleeps[k].start, Wecker::Duration(k == 0 ? 0 : 550 * k + 30)) << "sleep " << k;
    }
    // Unpaused, the next interval's tick brings the first pieces.
    paused = false;
    runUntil(6600ms);
    sleeps = clock->sleeps();
    ASSERT_GE(sleeps.size(), 12u);
    EXPECT_EQ(sleeps[10].stones, 0u);
    EXPECT_EQ(sleeps[11].stones, 8u);
}

TEST_F(Tick, ALossStopsTheTicksAndAsksForANewGameTenSecondsLater) {
    begin();
    {
        std::lock_guard<std::mutex> lock(own->board().mutex());
        fill(own->board());
    }
    runUntil(20000ms);
    {
        std::lock_guard<std::mutex> lock(own->board().mutex());
        EXPECT_TRUE(own->leftPlayer().lost);
        EXPECT_TRUE(own->rightPlayer().lost);
    }
    const auto sleeps = clock->sleeps();
    // The tick at 550 ms loses both players; from then on the thread waits in steps of 100 ms
    // and the board never changes again.
    ASSERT_GE(sleeps.size(), 102u);
    for (std::size_t k = 1; k < sleeps.size(); ++k) {
        EXPECT_EQ(sleeps[k].duration, 100ms) << "sleep " << k;
        EXPECT_EQ(sleeps[k].fingerprint, sleeps[1].fingerprint) << "sleep " << k;
    }
    Wecker::Duration firstTime{-1};
    for (const Sleep& sleep : sleeps)
        if (sleep.restart) {
            firstTime = sleep.start;
            break;
        }
    // The losing tick began at 550 ms and took its 30; ten seconds of waiting follow.
    EXPECT_EQ(firstTime, 10580ms);
    EXPECT_EQ(sleeps[1].start, 580ms);
}

// A busy machine wakes the thread 30 ms late from every sleep. (Times in whole milliseconds
// of the pretend clock, so that a failure prints them as numbers.)
constexpr long Lateness = 30;

long ms(Wecker::Duration span) {
    return static_cast<long>(span.count());
}

TEST_F(Tick, WokenLateFromEverySleepTheTicksKeepToTheirDeadlines) {
    // Each tick is late by its own late waking, none by the ones before.
    newClock(0ms, Wecker::Duration(Lateness));
    begin();
    runUntil(5500ms);
    const auto sleeps = clock->sleeps();
    ASSERT_GE(sleeps.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k) {
        // Tick k (after sleep k - 1) runs at its deadline 550 k plus the one late waking; its
        // sleep lasts to the next deadline.
        const long tick = 550 * static_cast<long>(k);
        EXPECT_EQ(ms(sleeps[k].start), k == 0 ? 0 : tick + Lateness) << "sleep " << k;
        EXPECT_EQ(ms(sleeps[k].start + sleeps[k].duration), tick + 550) << "sleep " << k;
        if (k > 0) {
            EXPECT_NE(sleeps[k].fingerprint, sleeps[k - 1].fingerprint) << "sleep " << k;
        }
    }
}

TEST_F(Tick, WokenLateFromEveryStepTheWaitAfterALossStillEndsTenSecondsAfterItBegan) {
    // Only the last step's late waking remains, not a hundred of them. A full board: the tick
    // at 550 ms (woken at 580) loses the game.
    newClock(0ms, Wecker::Duration(Lateness));
    begin();
    {
        std::lock_guard<std::mutex> lock(own->board().mutex());
        fill(own->board());
    }
    runUntil(20000ms);
    const auto sleeps = clock->sleeps();
    ASSERT_GE(sleeps.size(), 102u);
    // The wait begins as the losing tick ends, at 580; its k-th step sleeps to 580 + 100 k.
    const long expectedStart = 550 + Lateness;
    EXPECT_EQ(ms(sleeps[1].start), expectedStart);
    for (std::size_t k = 1; k <= 100; ++k)
        EXPECT_EQ(ms(sleeps[k].start + sleeps[k].duration), expectedStart + 100 * static_cast<long>(k))
            << "step " << k;
    long firstTime = -1;
    for (const Sleep& sleep : sleeps)
        if (sleep.restart) {
            firstTime = ms(sleep.start);
            break;
        }
    EXPECT_EQ(firstTime, expectedStart + 10000 + Lateness)
        << "ten seconds after the wait began, and one late waking";
}

TEST_F(Tick, AThreadWokenMoreThanATickLateStartsTheRhythmAfreshInsteadOfCatchingUp) {
    // One sleep overslept by two seconds, as a machine that stalled: the tick that was due
    // runs once on waking, and the next follows a whole interval later, not four at once.
    auto previousObserver = clock->observer;
    clock->observer = [previousObserver](Sleep& sleep) {
        previousObserver(sleep);
        if (sleep.start == 1680ms)
            sleep.lateBy = 2000ms;
    };
    begin();
    runUntil(6000ms);
    const auto sleeps = clock->sleeps();
    ASSERT_GE(sleeps.size(), 6u);
    // Sleep 3 (from 1680) was to end at 2200 and ended at 4200; the tick then takes its 30.
    EXPECT_EQ(ms(sleeps[3].start), 1680);
    EXPECT_EQ(ms(sleeps[4].start), 4230);
    EXPECT_EQ(ms(sleeps[4].duration), 520);
    EXPECT_EQ(ms(sleeps[5].start), 4780);
    EXPECT_NE(sleeps[4].fingerprint, sleeps[3].fingerprint);
}

// The board's picture lies with its 2-pixel frame at (172, 162), the cells from (174, 164)
// at a pitch of 28 x 24, even rows half a cell to the right. A point on a stone's face, left of
// its symbol, shows the stone's own picture; the same point of an open cell shows the board's.
void expectPicture(const sf::Image& picture, Spielfeld& board) {
    const sf::Image boardPicture = committedPicture("Wabenfall/Grafik/Spielfeld.png");
    ASSERT_EQ(boardPicture.getSize(), sf::Vector2u(452, 372));
    std::lock_guard<std::mutex> lock(board.mutex());
    for (int c = 0; c < ColumnCount; ++c)
        for (int r = 0; r < RowCount; ++r) {
            if (board.isWall(c, r))
                continue;
            const int x = 28 * c + (r % 2 == 0 ? 14 : 0) + 5, y = 24 * r + 16;
            const sf::Color below = blendOver(boardPicture.getPixel(x + 2, y + 2), sf::Color::Black);
            sf::Color expected = below;
            if (const Stein* s = board.stone(c, r)) {
                const sf::Image stone =
                    committedPicture("Wabenfall/Grafik/Hexagon" + std::to_string(s->colour) + "_w.png");
                expected = blendOver(stone.getPixel(5, 16), below);
            }
            const sf::Color seen = picture.getPixel(174 + x, 164 + y);
            EXPECT_LE(colourDistance(seen, expected), 6)
                << "cell (" << c << ", " << r << ")" << (board.stone(c, r) ? " with a stone" : " open");
        }
}

struct LossCase {
    const char* what;
    int loser;               // whose piece cannot enter
    std::vector<Zelle> open; // the cells left empty in the otherwise full board
    int firstColumn;         // where the other player's straight piece enters in row 0
};

TEST_F(Tick, OnePlayerLosingStopsTheTicksForTheWholeBoard) {
    // The board is full but for the other player's entry cells in row 0 and the cells below
    // them in row 1, which no settled stone can reach: the other piece enters and, were the
    // board still ticking, would slide down into row 1 at the next tick.
    const LossCase cases[] = {
        {"the left player loses alone",
         LeftPlayer,
         {{9, 0}, {10, 0}, {11, 0}, {12, 0}, {9, 1}, {10, 1}, {11, 1}, {12, 1}},
         9},
        {"the right player loses alone",
         RightPlayer,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}},
         2},
    };
    for (const LossCase& testCase : cases) {
        SetUp();
        begin();
        Spielfeld& board = own->board();
        {
            std::lock_guard<std::mutex> lock(board.mutex());
            fill(board, testCase.open);
        }
        runUntil(20000ms);
        const int other = testCase.loser == LeftPlayer ? RightPlayer : LeftPlayer;
        {
            std::lock_guard<std::mutex> lock(board.mutex());
            EXPECT_TRUE((testCase.loser == LeftPlayer ? own->leftPlayer() : own->rightPlayer()).lost)
                << testCase.what;
            EXPECT_FALSE((other == LeftPlayer ? own->leftPlayer() : own->rightPlayer()).lost)
                << testCase.what;
            // The other player's piece still stands where it entered.
            for (int c = testCase.firstColumn; c < testCase.firstColumn + 4; ++c) {
                const Stein* s = board.stone(c, 0);
                ASSERT_NE(s, nullptr) << testCase.what << ": nothing in (" << c << ", 0)";
                EXPECT_EQ(s->owner, other) << testCase.what << ": (" << c << ", 0)";
            }
        }
        const auto sleeps = clock->sleeps();
        ASSERT_GE(sleeps.size(), 102u) << testCase.what;
        // The tick at 550 ms lost the game; from then on the thread only waits, and the board
        // never changes again.
        for (std::size_t k = 1; k < sleeps.size(); ++k) {
            EXPECT_EQ(sleeps[k].duration, 100ms) << testCase.what << ", sleep " << k;
            EXPECT_EQ(sleeps[k].fingerprint, sleeps[1].fingerprint) << testCase.what << ", sleep " << k;
        }
        running = false;
        own.reset();
        battle = nullptr;
        TearDown();
    }
}

struct Moment {
    const char* what;
    std::chrono::milliseconds after_; // since the battle began, on the real clock
    bool lost;
};

TEST(TaktEnde, TheThreadEndsWithin100MsWhereverItSleeps) {
    const Moment moments[] = {
        {"in a tick interval", 150ms, false},
        {"in the wait after a loss", 900ms, true},
    };
    for (const Moment& moment : moments) {
        resetGameState();
        auto battle = std::make_unique<WabenfallBattle>();
        if (moment.lost) {
            std::lock_guard<std::mutex> lock(battle->board().mutex());
            fill(battle->board());
        }
        std::this_thread::sleep_for(moment.after_);
        {
            std::lock_guard<std::mutex> lock(battle->board().mutex());
            EXPECT_EQ(battle->leftPlayer().lost, moment.lost) << moment.what;
        }
        running = false;
        const auto before = std::chrono::steady_clock::now();
        battle.reset();
        const auto taken = std::chrono::steady_clock::now() - before;
        EXPECT_LT(taken, 100ms) << moment.what;
        EXPECT_FALSE(restartRequested) << moment.what;
    }
    resetGameState();
}

TEST(TaktNebenher, TheMainThreadSteersPausesAndDrawsWhileTheTicksRun) {
    // What the main thread does every frame, for three ticks of the real clock, while the tick
    // thread moves the stones. (Under ThreadSanitizer this is where an unguarded touch shows.)
    resetGameState();
    sf::RenderTexture picture;
    ASSERT_TRUE(picture.create(800, 600));
    auto battle = std::make_unique<WabenfallBattle>();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; std::chrono::steady_clock::now() - start < 1700ms; ++frame) {
        battle->steer(frame % 3 == 0, frame % 5 == 0, frame % 7 == 0, frame % 2 == 0);
        // Paused between the ticks only: the first pieces still enter at 550 ms.
        const auto since = std::chrono::steady_clock::now() - start;
        paused = (since > 100ms && since < 400ms) || (since > 700ms && since < 1000ms);
        formationsEnabled = frame % 40 < 20;
        picture.clear();
        picture.draw(*battle);
        picture.display();
        std::this_thread::sleep_for(10ms);
    }
    // Paused for longer than a tick, the board stands still: the last picture shows each stone
    // the board holds in its cell, and nothing in the open cells.
    paused = true;
    std::this_thread::sleep_for(700ms);
    picture.clear();
    picture.draw(*battle);
    picture.display();
    expectPicture(picture.getTexture().copyToImage(), battle->board());
    paused = false;
    {
        // Every stone a player steers lies on the board.
        std::lock_guard<std::mutex> lock(battle->board().mutex());
        std::size_t stones = 0;
        fingerprint(battle->board(), stones);
        EXPECT_GE(stones, 8u) << "the first pieces entered";
        for (Spieler* player : {&battle->leftPlayer(), &battle->rightPlayer()})
            for (const Stein* stone : player->current) {
                bool found = false;
                for (int c = 0; c < ColumnCount; ++c)
                    for (int r = 0; r < RowCount; ++r)
                        found |= battle->board().stone(c, r) == stone;
                EXPECT_TRUE(found);
            }
    }
    running = false;
    battle.reset();
    resetGameState();
}

} // namespace

} // namespace wabenfall
