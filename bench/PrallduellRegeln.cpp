// PrallduellRegeln: the rules of one match frame of the paddle duel (balls, split, power-up,
// paddles, texts) with 100 and with 1000 balls in the wobbling multi-ball game, measured by
// Google Benchmark. Run from build/bin on a display (the balls' pictures are textures):
//     cd build/bin && ./PrallduellRegeln
#include "Duell.hpp"
#include "Spielstand.hpp"
#include "Uhr.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int FrameMs = 16; // one frame at sixty a second

// n balls spread over the field, each heading its own way at a speed that bounces often.
std::vector<Ball> field(std::size_t n) {
    std::srand(42);
    std::vector<Ball> balls(n);
    for (std::size_t i = 0; i < n; ++i) {
        balls[i].setPosition(static_cast<float>(std::rand() % 780), static_cast<float>(std::rand() % 580));
        balls[i].velocity = sf::Vector2f(std::rand() % 2 ? 2.5f : -2.5f, std::rand() % 2 ? 2.f : -2.f);
    }
    return balls;
}

void matchFrame(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    Uhr::stop();
    Duell duell;
    duell.startMatch(WobblingBalls, false);
    const std::vector<Ball> start = field(n);
    duell.balls() = start;
    const PaddleKeys keys = [] {
        PaddleKeys held;
        held.up = held.a = true;
        return held;
    }();
    for (auto _ : state) {
        Uhr::advance(sf::milliseconds(FrameMs));
        scoreLeft = scoreRight = 0; // never decided: every frame moves every ball
        duell.step(keys);
        // Balls split as they speed up; a tenth more and the field starts afresh, so every
        // frame measured has about n balls.
        if (duell.balls().size() > n + n / 10) {
            state.PauseTiming();
            duell.balls() = start;
            state.ResumeTiming();
        }
    }
    state.counters["balls"] = static_cast<double>(duell.balls().size());
}

} // namespace

BENCHMARK(matchFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
