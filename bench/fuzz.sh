#!/usr/bin/env bash
# bench/fuzz.sh [seconds] [target...]: builds the file readers' fuzz targets with clang
# (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for
# the given time (default 60 s), all at once. Targets: Level (the brick game's level files),
# Status (its status file), Highscore (the trainer's list); default all three.
#
# Each run starts from the committed corpus tests/fuzz/<target>/korpus/ and the inputs that
# once broke a reader, tests/fuzz/<target>/funde/, and grows a working corpus in
# build-fuzz/korpus/<target>/ (kept between runs). An input that crashes the reader or breaks
# a promise lands in build-fuzz/funde/<target>/: mend the reader, then commit the input to
# tests/fuzz/<target>/funde/, where ./test.sh replays it from then on.
# Environment: BUILD (default build-fuzz), JOBS for the build (default 6).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(Level Status Highscore)
build=${BUILD:-build-fuzz}

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-6}" --target "${targets[@]/%/Fuzz}" >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for target in "${targets[@]}"; do
    mkdir -p "$build/korpus/$target" "$build/funde/$target"
    "$build/bin/${target}Fuzz" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$build/funde/$target/" \
        "$build/korpus/$target" "tests/fuzz/$target/korpus" "tests/fuzz/$target/funde" \
        >"$build/$target.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    wait "${pids[$i]}" && result=ok || { result="FAILED (exit $?)"; status=1; }
    # The last status line (executions, coverage, corpus) and the final figures.
    last=$(grep -E '^#[0-9]+' "$build/$target.log" | tail -n 1 || true)
    runs=$(grep -E '^stat::number_of_executed_units' "$build/$target.log" | awk '{print $2}' || true)
    echo "$target: $result; ${runs:-?} executions in ${seconds} s; last: $last"
    if [ "$result" != ok ]; then
        grep -E 'ERROR|broken promise|SUMMARY|Test unit written' "$build/$target.log" | head -n 5
        echo "  log: $build/$target.log; inputs: $build/funde/$target/"
    fi
done
exit $status
