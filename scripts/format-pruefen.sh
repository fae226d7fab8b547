#!/usr/bin/env bash
# scripts/format-pruefen.sh: whether every C and C++ source of the checkout is laid out as the
# project's .clang-format says, with the clang-format of Debian 12 (other versions lay out some
# constructs otherwise). Names each file that is not and exits 1; `clang-format -i <file>`
# mends one. ./test.sh calls it.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files '*.cpp' '*.hpp' '*.c' '*.h')
else
    mapfile -t sources < <(find . -path './build*' -prune -o -path './obj-*' -prune -o \
        -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.c' -o -name '*.h' \) -print)
fi
# One clang-format for all of them; it names every place it would change.
if ! report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1); then
    echo "Not laid out as .clang-format says (clang-format -i mends them):" >&2
    grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
    exit 1
fi
echo "All ${#sources[@]} sources laid out as .clang-format says"
