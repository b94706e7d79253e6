#!/bin/bash
# Compares the real start-up with the floor, alternating the two so that both
# see the same machine, and prints the medians and their ratios.
#
# usage: bench/run.sh [build folder] [runs]
set -euo pipefail

BUILD=$(readlink -f "${1:-build}")
RUNS=${2:-40}
command -v /usr/bin/time >/dev/null 2>&1 || apt-get install -y time >/dev/null
export QT_QPA_PLATFORM=offscreen
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

measure() { # prints "<wall ms> <peak KiB>"
    local start end rss
    start=$(date +%s%N)
    (cd "$WORK" && /usr/bin/time -o "$WORK/rss" -f '%M' "$1" >/dev/null 2>&1)
    end=$(date +%s%N)
    rss=$(tail -n1 "$WORK/rss")
    echo "$(((end - start) / 1000)) $rss"
}

: >"$WORK/real" && : >"$WORK/floor"
for _ in $(seq 3); do measure "$BUILD/bench/bench_startup" >/dev/null; measure "$BUILD/bench/bench_floor" >/dev/null; done
for _ in $(seq "$RUNS"); do
    measure "$BUILD/bench/bench_startup" >>"$WORK/real"
    measure "$BUILD/bench/bench_floor" >>"$WORK/floor"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
real_ms=$(cut -d' ' -f1 "$WORK/real" | median)
floor_ms=$(cut -d' ' -f1 "$WORK/floor" | median)
real_kib=$(cut -d' ' -f2 "$WORK/real" | median)
floor_kib=$(cut -d' ' -f2 "$WORK/floor" | median)

awk -v rm="$real_ms" -v fm="$floor_ms" -v rk="$real_kib" -v fk="$floor_kib" 'BEGIN {
    printf "%-8s %10s %10s\n", "", "wall ms", "peak KiB"
    printf "%-8s %10.1f %10d\n", "real", rm / 1000, rk
    printf "%-8s %10.1f %10d\n", "floor", fm / 1000, fk
    printf "%-8s %10.2f %10.2f\n", "ratio", rm / fm, rk / fk
}'
