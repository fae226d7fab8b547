#!/usr/bin/env bash
# bench/pause.sh [runs] [seconds] [Game...]
#
# What a pause costs beside play: CPU seconds per wall second of each game that pauses, playing,
# paused by its key and paused by another window taking the keyboard focus, <runs> times each
# (default 3), each run measured for <seconds> (default 8), the phases taken in turns. Prints the
# median of each phase and the ratio paused / playing. The games are the brick game, the duel
# and the battle unless named.
# BUILD names the build folder (default: build). CORES (e.g. 4-7) pins the display, the games
# and the measuring to those cores. THREADS is the software renderer's own threads
# (LP_NUM_THREADS; default 0, the drawing thread alone, as the tests run; a player's machine
# gives it one a core). SUFFIX is added to each program's name, for a build of before copied
# beside the programs, e.g. build/bin/Mauerball-vorher with SUFFIX=-vorher.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
seconds=8
if [ $# -gt 0 ]; then runs=$1; shift; fi
if [ $# -gt 0 ]; then seconds=$1; shift; fi
games=("$@")
[ ${#games[@]} -gt 0 ] || games=(Mauerball Prallduell Wabenfall)

build=${BUILD:-build}
messung=$build/bin/Messung
suffix=${SUFFIX:-}
[ -x "$messung" ] || { echo "missing $messung: build first (cmake -S . -B $build -DBUILD_BENCHMARKS=ON && cmake --build $build)" >&2; exit 1; }
if [ -n "${CORES:-}" ]; then
    taskset -p -c "$CORES" $$ >/dev/null
fi

# The display goes again when the script ends.
source scripts/anzeige.sh
start_own_display
export ALSOFT_DRIVERS=null

# The inputs that take a game into each phase: past the brick game's countdown, into the duel's
# easy match, the battle from its start.
phases() {
    case $1 in
    Mauerball)
        echo "playing|--wait 6"
        echo "paused by its key|--pause 6 --key p --wait 1"
        echo "paused, another window|--pause 6 --away --wait 1"
        ;;
    Prallduell)
        echo "playing|--key l --wait 1"
        echo "paused by its key|--key l --pause 1 --key p --wait 1"
        echo "paused, another window|--key l --pause 1 --away --wait 1"
        ;;
    Wabenfall)
        echo "playing|--wait 2"
        echo "paused by its key|--pause 1 --key Pause --wait 1"
        echo "paused, another window|--pause 1 --away --wait 1"
        ;;
    *)
        echo "no pause to measure in $1" >&2
        exit 2
        ;;
    esac
}

title() {
    case $1 in
    Prallduell) echo SFML-Prallduell ;;
    Wabenfall) echo "Wabenfall-Battle 1.0 - Winterfest-Edition" ;;
    *) echo "$1" ;;
    esac
}

# The median of the numbers given.
median() {
    printf '%s\n' "$@" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf 'LP_NUM_THREADS=%s, cores %s, median of %s runs of %s s\n' "${THREADS:-0}" "${CORES:-all}" "$runs" "$seconds"
for game in "${games[@]}"; do
    mapfile -t list < <(phases "$game")
    cpu=() # per phase, the runs' figures separated by spaces
    for run in $(seq "$runs"); do
        for i in "${!list[@]}"; do
            read -r -a inputs <<<"${list[$i]#*|}"
            line=$("$messung" "$game$suffix" --title "$(title "$game")" --seconds "$seconds" \
                --env "LP_NUM_THREADS=${THREADS:-0}" "${inputs[@]}") ||
                { echo "a run of $game (${list[$i]%%|*}) failed" >&2; exit 1; }
            echo "  $game, ${list[$i]%%|*}: $line" >&2
            cpu[$i]+=" $(sed -n 's/.*cpu_per_wall=\([^ ]*\).*/\1/p' <<<"$line")"
        done
    done
    # shellcheck disable=SC2086 # the runs' figures, one word each
    playing=$(median ${cpu[0]})
    for i in "${!list[@]}"; do
        # shellcheck disable=SC2086
        m=$(median ${cpu[$i]})
        printf '%-12s %-24s %8s %6s\n' "$game$suffix" "${list[$i]%%|*}" "$m" \
            "$(awk -v m="$m" -v p="$playing" 'BEGIN { printf "%.2f", m / p }')"
    done
done
