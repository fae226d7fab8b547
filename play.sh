#!/usr/bin/env bash
# ./play.sh <Game>: installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/pakete.sh

GAMES=(Kartenwirt Mauerball Wabenfall Prallduell Zeigerkunst)

usage() {
    echo "Usage: ./play.sh <Game>"
    echo "Games: ${GAMES[*]}"
    exit 2
}

[ $# -eq 1 ] || usage
game=""
for candidate in "${GAMES[@]}"; do
    if [ "${candidate,,}" = "${1,,}" ]; then
        game=$candidate
    fi
done
[ -n "$game" ] || { echo "Unknown game: $1"; usage; }

install_missing "${BUILD_PACKAGES[@]}"

# The first call configures, later calls only rebuild what changed.
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
fi
targets=$(cmake --build build --target help)
if ! grep -qx "\.\.\. $game" <<<"$targets"; then
    echo "$game is not built yet: this checkout does not contain the game's code."
    exit 1
fi
cmake --build build --target "$game" -j"$(nproc)"

# The games find their data at ../../Daten/<Name>/ from where they run.
cd build/bin
exec "./$game"
