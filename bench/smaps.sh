#!/bin/bash
# Where the resident memory of the real start-up and of the floor goes: runs
# each once and sums the resident KiB of their mappings by what is mapped.
#
# usage: bench/smaps.sh [build folder]
set -euo pipefail

BUILD=$(readlink -f "${1:-build}")
export QT_QPA_PLATFORM=offscreen
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

summary() { # smaps file -> "<KiB> <what>" lines, largest first
    awk '
        /^[0-9a-f]+-[0-9a-f]+ / { what = ($6 == "") ? "[anonymous]" : $6; next }
        /^Rss:/ { sum[what] += $2 }
        END { for (w in sum) if (sum[w] > 0) printf "%8d %s\n", sum[w], w }' "$1" | sort -rn
}

for program in bench_startup bench_floor; do
    (cd "$WORK" && VARNOK_BENCH_SMAPS="$WORK/$program.smaps" "$BUILD/bench/$program" >/dev/null 2>&1)
    echo "== $program: $(summary "$WORK/$program.smaps" | awk '{ t += $1 } END { print t }') KiB resident at exit"
    summary "$WORK/$program.smaps" | head -n 25
done
