#!/usr/bin/env bash
# tools/bilder.sh [build folder]: makes the README's pictures of the games afresh and puts them
# in doc/bilder/. Each game's end-to-end tests take its picture in a real window, at a moment
# whose clocks stand still (tests/support/StandingClock.hpp), into <build>/bilder/; this script
# runs those tests on a virtual display of its own and copies the pictures. The same build
# gives the same pictures byte for byte; commit them when a game's look has changed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

source scripts/anzeige.sh
start_own_display
export ALSOFT_DRIVERS=null LP_NUM_THREADS=0
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

cmake --build "$build" -j"${JOBS:-6}" --target KartenwirtDurchlauf MauerballDurchlauf PrallduellDurchlauf \
    ZeigerkunstDurchlauf WabenfallDurchlauf >/dev/null
rm -rf "$build/bilder"
ctest --test-dir "$build" -R 'Schaubild' --output-on-failure
# In lower case, as the games' metainfo files name their screenshots (".../bilder/<game>.png").
mkdir -p doc/bilder
for picture in "$build"/bilder/*.png; do
    name=$(basename "$picture")
    cp "$picture" "doc/bilder/${name,,}"
done
ls -l doc/bilder
