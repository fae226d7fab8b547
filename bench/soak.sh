#!/usr/bin/env bash
# bench/soak.sh <Game> [minutes]: plays one game at random for the given time (default 2
# minutes) on a virtual display of its own, under faketime (the game's clocks four times as
# fast), with pointer moves, clicks and the game's keys, and closes it with the close box at
# the end; samples its resident memory every second. Passes when no round crashed, no
# sanitizer reported anything, every exit status was 0 and memory stayed flat after the
# first minute (bench/Dauerlauf.cpp says how that is judged).
#
# Environment: BUILD, the build folder to take the game from (default build; BUILD=build-asan
# for the AddressSanitizer build), SPEED (default 4), SEED (default 1), THRESHOLD (KiB per
# minute, default 64).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:?usage: bench/soak.sh <Game> [minutes]}
minutes=${2:-2}
build=${BUILD:-build}

source scripts/anzeige.sh
start_own_display
export ALSOFT_DRIVERS=null LP_NUM_THREADS=0
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# As ./test.sh runs the sanitizer build.
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

[ -x "$build/bin/Dauerlauf" ] || {
    echo "missing $build/bin/Dauerlauf: build first (cmake -S . -B $build -DBUILD_BENCHMARKS=ON && cmake --build $build)" >&2
    exit 1
}

# The last screen of each round lands in the build folder as <Game>-<round>.png.
cd "$build"
bin/Dauerlauf "$game" --minutes "$minutes" --speed "${SPEED:-4}" --seed "${SEED:-1}" --threshold "${THRESHOLD:-64}"
