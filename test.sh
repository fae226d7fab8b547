#!/usr/bin/env bash
# ./test.sh: installs what is missing, builds and runs every test, once as the games are built
# and once under AddressSanitizer and UndefinedBehaviorSanitizer, and the threaded games' tests
# under ThreadSanitizer as well; clang checks every source too, and their layout is checked
# first. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/pakete.sh
source scripts/anzeige.sh

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

jobs=$(nproc)
# Half as many tests again as cores side by side: a window test waits on its display and its
# game much of the time, so the cores stay busy. The frame-rate tests claim two places each.
test_jobs=$((jobs + (jobs + 1) / 2))

start_own_display

# Sound goes to OpenAL Soft's silent output; llvmpipe draws on one thread, for steadier timing.
export ALSOFT_DRIVERS=null
export LP_NUM_THREADS=0
# No desktop session here: SFML and Mesa stay quiet about it.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

run_suite() {
    local dir=$1
    shift
    echo "== Building in $dir"
    cmake -S . -B "$dir" -DBUILD_TESTING=ON "$@" >/dev/null || return 1
    cmake --build "$dir" -j"$jobs" || return 1
    echo "== Testing in $dir"
    ctest --test-dir "$dir" --output-on-failure -j"$test_jobs" --timeout 300
}

status=0
# The sources laid out as .clang-format says, before anything is built.
scripts/format-pruefen.sh || status=1
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo || status=1
# Every source once more through clang, checked but not compiled: a warning or an error fails.
JOBS=$jobs scripts/mit-clang.sh || status=1

# The leak check's thread tracer misreads this glibc's dynamic TLS and crashes at exit in
# programs that load the GL driver; without the TLS interception the check itself still runs.
# Never add fast_unwind_on_malloc=0: it deadlocks while llvmpipe compiles its shaders.
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DSANITIZE_ADDRESS=ON || status=1

# The tests of the programs with threads of their own, and of the resource cache they share
# between threads, once more under ThreadSanitizer. Only those test programs are built, and
# they are run directly from where the games run; the one that opens windows on a display of
# its own (as its CTest tests are), beside the others on this one.
THREADED_TESTS=(WabenfallFaeden WabenfallTests KitTests)
THREADED_WINDOW_TESTS=(WabenfallFenster)
declare -A THREADED_FILTER=([KitTests]='ResourcemanagerTest.*')
run_threaded() {
    local dir=build-tsan test failed=0 window_tests=() window_output
    echo "== Building in $dir (ThreadSanitizer)"
    cmake -S . -B "$dir" -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE_THREAD=ON >/dev/null || return 1
    cmake --build "$dir" -j"$jobs" --target "${THREADED_TESTS[@]}" "${THREADED_WINDOW_TESTS[@]}" || return 1
    echo "== Testing in $dir"
    window_output=$(mktemp -d)
    for test in "${THREADED_WINDOW_TESTS[@]}"; do
        (cd "$dir/bin" && ../../tests/support/eigene-anzeige.sh "./$test" --gtest_filter="${THREADED_FILTER[$test]:-*}") \
            >"$window_output/$test" 2>&1 &
        window_tests+=($!)
    done
    for test in "${THREADED_TESTS[@]}"; do
        (cd "$dir/bin" && "./$test" --gtest_filter="${THREADED_FILTER[$test]:-*}") || failed=1
    done
    for test in "${!window_tests[@]}"; do
        wait "${window_tests[$test]}" || failed=1
        cat "$window_output/${THREADED_WINDOW_TESTS[$test]}"
    done
    rm -rf "$window_output"
    return $failed
}
export TSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/tsan-suppressions.txt
run_threaded || status=1

exit $status
