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
void vollesBrett(benchmark::State& state) {
    std::srand(1);
    Spieler rechts(RechterSpieler), links(LinkerSpieler);
    Spielfeld feld(rechts, links);
    for (int c = 0; c < Spalten; ++c)
        for (int r = 0; r < Reihen; ++r)
            feld.place(c, r, std::make_unique<Stein>(0, static_cast<std::uint8_t>((c + 2 * r) % Farben)));
    for (auto _ : state)
        feld.step();
}
BENCHMARK(vollesBrett)->Unit(benchmark::kMicrosecond);

// A game played without input from the empty board to its loss, tick by tick; a new board
// (not timed) after each loss.
void ganzesSpiel(benchmark::State& state) {
    std::srand(1);
    auto rechts = std::make_unique<Spieler>(RechterSpieler);
    auto links = std::make_unique<Spieler>(LinkerSpieler);
    auto feld = std::make_unique<Spielfeld>(*rechts, *links);
    for (auto _ : state) {
        feld->step();
        if (rechts->lost || links->lost) {
            state.PauseTiming();
            feld.reset();
            rechts = std::make_unique<Spieler>(RechterSpieler);
            links = std::make_unique<Spieler>(LinkerSpieler);
            feld = std::make_unique<Spielfeld>(*rechts, *links);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(ganzesSpiel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
