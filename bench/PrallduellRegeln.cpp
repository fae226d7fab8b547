// PrallduellRegeln: one whole match frame of the paddle duel in the wobbling multi-ball game,
// measured by Google Benchmark: the rules (every ball's step, the split, the power-up, the
// paddles, the texts) alone, and the rules with the drawing of the whole picture into a render
// texture (handed to the renderer, and painted to the end), at 100, 1000, 10,000 and 100,000
// balls; and a frame's split of the balls alone.
// A match is decided long before its field is crowded (a lead of more than 40 points wins; what
// matches reach stands in bench/README.md). Here both scores are set back every frame, so no
// match ends, and the field holds about the count measured: the large fields are a stress case
// for the rules and the drawing, not play. Run from build/bin on a display (the pictures are
// textures), as a player's machine runs it, the software renderer on threads of its own, here
// on two cores:
//     cd build/bin && taskset -c 13,14 ./PrallduellRegeln --benchmark_filter='^matchFrame/'
// or as the tests run, with the software renderer on one thread:
//     cd build/bin && LP_NUM_THREADS=0 ./PrallduellRegeln
#include "Duell.hpp"
#include "Spielstand.hpp"
#include "TimeSource.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/OpenGL.hpp>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

using namespace prallduell;

namespace {

constexpr int FrameMs = 16; // one frame at sixty a second

// n balls spread over the field, each heading its own way at a speed that bounces often.
std::vector<Ball> field(std::size_t n) {
    std::srand(42);
    std::vector<Ball> balls(n);
    for (std::size_t i = 0; i < n; ++i) {
        balls[i].setPosition(static_cast<float>(std::rand() % 780), static_cast<float>(std::rand() % 580));
        balls[i].velocity = sf::Vector2f(std::rand() % 2 ? 2.5f : -2.5f, std::rand() % 2 ? 2.f : -2.f);
        balls[i].setRotation(static_cast<float>(std::rand() % 360));
    }
    return balls;
}

// How far a frame's drawing goes: not at all, handed to the renderer (as display() leaves
// it; the software renderer may paint part of it later, in the next frame's time), or painted.
enum class Drawing { None, Queued, Painted };

void frames(benchmark::State& state, Drawing drawing, unsigned antialiasing = 4) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    kit::TimeSource::stop();
    Duell duel;
    sf::RenderTexture picture;
    picture.create(800, 600, sf::ContextSettings(0, 0, antialiasing));
    duel.startMatch(WobblingBalls, false);
    const std::vector<Ball> start = field(n);
    duel.balls() = start;
    const PaddleKeys keys = [] {
        PaddleKeys held;
        held.up = held.a = true;
        return held;
    }();
    for (auto _ : state) {
        kit::TimeSource::advance(sf::milliseconds(FrameMs));
        scoreLeft = scoreRight = 0; // never decided: every frame moves every ball
        duel.step(keys);
        if (drawing != Drawing::None) {
            duel.draw(picture);
            picture.display();
        }
        if (drawing == Drawing::Painted)
            glFinish(); // the software renderer paints all only when asked to finish
        // Balls split as they speed up; a tenth more and the field starts afresh, so every
        // frame measured has about n balls.
        if (duel.balls().size() > n + n / 10) {
            state.PauseTiming();
            duel.balls() = start;
            state.ResumeTiming();
        }
    }
    state.counters["balls"] = static_cast<double>(duel.balls().size());
}

void rules(benchmark::State& state) {
    frames(state, Drawing::None);
}

void matchFrameQueued(benchmark::State& state) {
    frames(state, Drawing::Queued);
}

void matchFrame(benchmark::State& state) {
    frames(state, Drawing::Painted);
}

// The same into a render texture of single samples.
void matchFrameSingleSampled(benchmark::State& state) {
    frames(state, Drawing::Painted, 0);
}

// The split alone, in a frame in which one ball in a hundred has grown fast.
void split(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    mode = WobblingBalls;
    std::vector<Ball> start = field(n);
    for (std::size_t i = 0; i < n; i += 100)
        start[i].velocity.x = 5.f;
    std::vector<Ball> balls;
    for (auto _ : state) {
        state.PauseTiming();
        balls = start;
        state.ResumeTiming();
        splitBalls(balls);
        benchmark::DoNotOptimize(balls.data());
    }
    state.counters["balls"] = static_cast<double>(balls.size());
}

} // namespace

BENCHMARK(split)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(rules)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond);
// From one ball, the easy game's frame, where the court and the texts are most of it.
BENCHMARK(matchFrameQueued)->Arg(1)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(matchFrame)->Arg(1)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(matchFrameSingleSampled)
    ->Arg(1)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
