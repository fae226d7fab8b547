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

# Builds one tree: its configuration, then everything in it.
build_tree() {
    local dir=$1
    shift
    echo "== Building in $dir"
    cmake -S . -B "$dir" -DBUILD_TESTING=ON "$@" >/dev/null || return 1
    cmake --build "$dir" -j"$jobs"
}

test_tree() {
    echo "== Testing in $1"
    ctest --test-dir "$1" --output-on-failure -j"$test_jobs" --timeout 300
}

# What needs only the processors, not the display (the sanitizers' builds and the clang
# check), runs beside the tests, one step after another, at the scheduler's idle priority
# (SCHED_IDLE): it gets only the processor time the tests leave while they wait on their
# displays and games, and takes no processor a test wants (the two still share the caches and
# the memory, which slows the tests a little). A step's output is kept and shown, with its
# status, where the step stands in the run.
# The steps run in a process group of their own, so that a run that ends early stops them all.
beside=$(mktemp -d)
beside_pid=
stop_beside() {
    if [ -n "$beside_pid" ]; then kill -- -"$beside_pid" 2>/dev/null || true; fi
    rm -rf "$beside"
}
trap 'stop_beside; stop_own_display' EXIT

run_beside() {
    local name=$1 started=$SECONDS step_status=0
    shift
    "$@" >"$beside/$name.log" 2>&1 || step_status=$?
    echo "$((SECONDS - started))" >"$beside/$name.seconds"
    echo "$step_status" >"$beside/$name.new" && mv "$beside/$name.new" "$beside/$name.status"
}

# Waits until the step has ended (or the steps beside stopped), shows what it said and how long
# the run waited for it, and returns its status.
wait_beside() {
    local name=$1 started=$SECONDS
    until [ -e "$beside/$name.status" ] || ! kill -0 "$beside_pid" 2>/dev/null; do
        sleep 0.2
    done
    cat "$beside/$name.log" 2>/dev/null
    if [ ! -e "$beside/$name.status" ]; then
        echo "The steps beside the tests stopped before $name ended" >&2
        return 1
    fi
    echo "== $name took $(cat "$beside/$name.seconds") s beside the tests; waited $((SECONDS - started)) s for it"
    return "$(cat "$beside/$name.status")"
}

# The tests of the programs with threads of their own, and of the resource cache they share
# between threads, once more under ThreadSanitizer. Only those test programs are built, and
# they are run directly from where the games run; the one that opens windows on a display of
# its own (as its CTest tests are), beside the others on this one.
THREADED_TESTS=(WabenfallFaeden WabenfallTests KitTests)
THREADED_WINDOW_TESTS=(WabenfallFenster)
declare -A THREADED_FILTER=([KitTests]='ResourcemanagerTest.*')
build_threaded() {
    echo "== Building in build-tsan (ThreadSanitizer)"
    cmake -S . -B build-tsan -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE_THREAD=ON >/dev/null || return 1
    cmake --build build-tsan -j"$jobs" --target "${THREADED_TESTS[@]}" "${THREADED_WINDOW_TESTS[@]}"
}
test_threaded() {
    local dir=build-tsan test failed=0 window_tests=() window_output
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

status=0
# The sources laid out as .clang-format says, before anything is built.
scripts/format-pruefen.sh || status=1
release_built=1
build_tree build -DCMAKE_BUILD_TYPE=RelWithDebInfo || { status=1; release_built=0; }

set -m
(
    chrt --idle -p 0 "$BASHPID" >/dev/null 2>&1 || renice -n 19 -p "$BASHPID" >/dev/null 2>&1 || true
    # Only what its tests run: the benchmarks are measured in the release build.
    run_beside build-asan build_tree build-asan -DCMAKE_BUILD_TYPE=Debug -DSANITIZE_ADDRESS=ON -DBUILD_BENCHMARKS=OFF
    run_beside build-tsan build_threaded
    # Every source once more through clang, checked but not compiled: a warning or an error fails.
    run_beside clang env JOBS="$jobs" scripts/mit-clang.sh
) &
beside_pid=$!
set +m

if [ $release_built -eq 1 ]; then test_tree build || status=1; fi

# The leak check's thread tracer misreads this glibc's dynamic TLS and crashes at exit in
# programs that load the GL driver; without the TLS interception the check itself still runs.
# Never add fast_unwind_on_malloc=0: it deadlocks while llvmpipe compiles its shaders.
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if wait_beside build-asan; then test_tree build-asan || status=1; else status=1; fi

export TSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/tsan-suppressions.txt
if wait_beside build-tsan; then test_threaded || status=1; else status=1; fi

wait_beside clang || status=1
wait "$beside_pid" 2>/dev/null || true
beside_pid=

exit $status
