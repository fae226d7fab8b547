#!/usr/bin/env bash
# scripts/mit-clang.sh [folder]: every translation unit of the tree (the kit, the games, the
# tests, the benchmarks, the data generator and the fuzz targets) once through clang with the
# project's warnings, parsed and checked but not compiled, so that code only gcc takes cannot
# creep in. Any warning or error fails it (exit status 1), each file's diagnostics printed in
# one piece. ./test.sh calls it; the folder (default build-clang) holds clang's configurations.
# Environment: JOBS, how many files at once (default: the processors there are).
#
# The commands come from CMake configurations made for clang++ (as a clang user's build would
# be), with the release build's type so that NDEBUG hides the asserts as there. Checking
# without generating code still sees every diagnostic clang's front end gives (unknown
# builtins and extensions, all of -Wall -Wextra); the only files written are the tests'
# precompiled headers, made first, which spare each test source reading GoogleTest and SFML.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=${1:-build-clang}
jobs=${JOBS:-$(nproc)}

configure() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" >/dev/null
}

# One command a line, into the object's folder: the precompiled headers' as they are, to be
# run first; or every other file's, with -fsyntax-only.
commands() {
    local which=$1 dir=$2 only=${3:-}
    jq -r --arg which "$which" --arg only "$only" '.[]
        | select(.file | startswith($only))
        | select((.file | endswith("/cmake_pch.hxx.cxx")) == ($which == "headers"))
        | "cd \(.directory | @sh) && \(.command)" + (if $which == "headers" then "" else " -fsyntax-only" end)' \
        "$dir/compile_commands.json"
}

echo "== Checking with clang in $folder"
configure "$folder" -DBUILD_TESTING=ON
# The fuzz targets are only configured with the fuzzer's instrumentation on everything, so that
# configuration is taken for their own files alone.
configure "$folder/fuzz" -DBUILD_TESTING=OFF -DFUZZ=ON

headers=$(commands headers "$folder")
sources=$(commands sources "$folder"; commands sources "$folder/fuzz" "$PWD/tests/fuzz/ziele/")

# Runs the commands on its standard input side by side. xargs says 123 when any call failed;
# each call prints its file's diagnostics at once, so files checked side by side do not mix
# their lines.
check() {
    xargs -d '\n' -r -P "$jobs" -n 1 sh -c 'out=$(eval "$1" 2>&1) && [ -z "$out" ] && exit 0
        printf "%s\n" "$out" >&2; exit 1' check
}
if { [ -z "$headers" ] || check <<<"$headers"; } && check <<<"$sources"; then
    echo "clang: $(wc -l <<<"$sources") translation units without a warning"
else
    echo "clang found the warnings and errors above" >&2
    exit 1
fi
