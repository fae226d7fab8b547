#!/usr/bin/env bash
# bench/vergleich.sh <Game> [runs] [seconds] [-- <Messung options for the game>]
#
# Runs the game and the reference program (Referenz) alternately under one virtual display of
# its own, <runs> times each (default 5), measuring each run for <seconds> (default 10), and
# prints the medians and the ratios game / reference of: CPU seconds per wall second, time from
# exec to the first drawn frame, and peak resident memory. Options after "--" go to the game's
# measurements only (see bench/README.md), e.g. "--click 400,300 --wait 2".
# BUILD names the build folder (default: build); REFERENZ_ARGS overrides the reference's
# arguments (default: the game's window size and a limit of 60).
# FRAMES=1 compares frame rates instead: both runs count the frames the X server gets, and the
# reference is the bare loop (Referenz --bare) of the game's size, limit and antialiasing.
# CORES (e.g. 13,14) pins the display, the programs and the measuring to those cores.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ]; then
    echo "usage: bench/vergleich.sh <Game> [runs] [seconds] [-- <Messung options>]" >&2
    exit 2
fi
game=$1
shift
runs=5
seconds=10
if [ $# -gt 0 ] && [ "$1" != "--" ]; then runs=$1; shift; fi
if [ $# -gt 0 ] && [ "$1" != "--" ]; then seconds=$1; shift; fi
[ $# -gt 0 ] && [ "$1" = "--" ] && shift
game_options=("$@")

build=${BUILD:-build}
messung=$build/bin/Messung
for program in "$messung" "$build/bin/Referenz" "$build/bin/$game"; do
    [ -x "$program" ] || { echo "missing $program: build first (cmake -S . -B $build -DBUILD_BENCHMARKS=ON && cmake --build $build)" >&2; exit 1; }
done

# The reference gets the game's window: the brick game's is larger.
if [ -n "${REFERENZ_ARGS:-}" ]; then
    read -r -a referenz_args <<<"$REFERENZ_ARGS"
elif [ "$game" = "Mauerball" ]; then
    referenz_args=(--size 1024x768 --limit 60)
else
    referenz_args=(--size 800x600 --limit 60)
fi
keys=(cpu_per_wall first_frame_s peak_rss_kib)
messung_args=()
if [ "${FRAMES:-0}" = 1 ]; then
    keys=(fps median_ms p95_ms cpu_per_wall)
    messung_args=(--frames)
    if [ -z "${REFERENZ_ARGS:-}" ]; then
        referenz_args+=(--bare)
        # The card game and the duel's matches ask for vertical synchronisation (a virtual
        # display refuses it, and they fall back to the limit); the bare loop asks alike.
        case $game in Kartenwirt | Prallduell) referenz_args+=(--vsync) ;; esac
    fi
fi
if [ -n "${CORES:-}" ]; then
    # From here on every process this script starts, the display included, runs on these.
    taskset -p -c "$CORES" $$ >/dev/null
fi

source scripts/anzeige.sh
start_own_display
work=$(mktemp -d)
cleanup() {
    stop_own_display
    rm -rf "$work"
}
trap cleanup EXIT
export ALSOFT_DRIVERS=null LP_NUM_THREADS=0

# One line of key=value pairs per run, appended to <file>.
measure() {
    local file=$1
    shift
    local line
    if ! line=$("$messung" "$@"); then
        echo "a run of $* failed" >&2
        exit 1
    fi
    echo "$line" >>"$file"
    echo "  $line" >&2
}

for run in $(seq "$runs"); do
    echo "run $run of $runs" >&2
    measure "$work/game" "$game" --seconds "$seconds" "${messung_args[@]}" "${game_options[@]}"
    measure "$work/referenz" Referenz --seconds "$seconds" "${messung_args[@]}" -- "${referenz_args[@]}"
done

# The median of one key over all runs in a file.
median() {
    tr ' ' '\n' <"$1" | sed -n "s/^$2=//p" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-16s %14s %14s %10s\n' "median of $runs" "$game" Referenz ratio
for key in "${keys[@]}"; do
    g=$(median "$work/game" "$key")
    r=$(median "$work/referenz" "$key")
    ratio=$(awk -v g="$g" -v r="$r" 'BEGIN { if (r > 0) printf "%.2f", g / r; else print "-" }')
    printf '%-16s %14s %14s %10s\n' "$key" "$g" "$r" "$ratio"
done
