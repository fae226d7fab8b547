// The hexagonal battle's tick (Spielfeld::step), measured with Google Benchmark. Run from
// build/bin under a display (the stones' pictures are textures): build/bin/WabenfallTakt.
#include "Spielfeld.hpp"
#include "Zustand.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace wabenfall;

namespace {

// Every cell taken, no two neighbours of one colour: nothing moves or vanishes, and both
// players' next pieces fail to enter, every tick.
void fullBoard(benchmark::State& state) {
    std::srand(1);
    Spieler right(RightPlayer), left(LeftPlayer);
    Spielfeld board(right, left);
    for (int c = 0; c < ColumnCount; ++c)
        for (int r = 0; r < RowCount; ++r)
            board.place(c, r, std::make_unique<Stein>(0, static_cast<std::uint8_t>((c + 2 * r) % Colours)));
    for (auto _ : state)
        board.step();
}
BENCHMARK(fullBoard)->Unit(benchmark::kMicrosecond);

// A game played without input from the empty board to its loss, tick by tick; a new board
// (not timed) after each loss.
void wholeGame(benchmark::State& state) {
    std::srand(1);
    auto right = std::make_unique<Spieler>(RightPlayer);
    auto left = std::make_unique<Spieler>(LeftPlayer);
    auto board = std::make_unique<Spielfeld>(*right, *left);
    for (auto _ : state) {
        board->step();
        if (right->lost || left->lost) {
            state.PauseTiming();
            board.reset();
            right = std::make_unique<Spieler>(RightPlayer);
            left = std::make_unique<Spieler>(LeftPlayer);
            board = std::make_unique<Spielfeld>(*right, *left);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(wholeGame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
