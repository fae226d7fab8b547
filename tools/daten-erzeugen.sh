#!/bin/sh
# Builds the data generator and writes all generated files into the repository's Daten/.
set -eu
wurzel=$(cd "$(dirname "$0")/.." && pwd)
bau="${BAU:-$wurzel/build-daten}"
cmake -S "$wurzel" -B "$bau" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$bau" --target datengenerator -j"$(nproc)"
"$bau/bin/datengenerator" "$wurzel/Daten"
