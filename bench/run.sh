#!/bin/bash
# Compares the real start-up with the floor (one picture window) and, when it
# is built, with the text floor (the same window holding one line edit). The
# programs run in turn, so all see the same machine; prints the medians of
# wall time and peak resident memory, and the real start-up's ratios to each.
#
# With "x" as third argument they run on a real X server (Xvfb with the
# openbox window manager) instead of Qt's offscreen platform: the first frame
# is then the main menu's first paint after the window manager has mapped it.
#
# usage: bench/run.sh [build folder] [runs] [offscreen|x]
set -euo pipefail

BUILD=$(readlink -f "${1:-build}")
RUNS=${2:-40}
PLATFORM=${3:-offscreen}
command -v /usr/bin/time >/dev/null 2>&1 || apt-get install -y time >/dev/null
export QT_QPA_PLATFORM=offscreen
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
if [ "$PLATFORM" = x ]; then
    trap 'stop_xserver; rm -rf "$WORK"' EXIT
    . "$(dirname "$0")/xserver.sh"
fi

PROGRAMS=(bench_startup bench_floor)
[ -x "$BUILD/bench/bench_floor_text" ] && PROGRAMS+=(bench_floor_text)

measure() { # prints "<wall µs> <peak KiB>"
    local start end
    start=$(date +%s%N)
    (cd "$WORK" && /usr/bin/time -o "$WORK/rss" -f '%M' "$1" >/dev/null 2>&1)
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(tail -n1 "$WORK/rss")"
}

echo "$PLATFORM; machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u +%FT%TZ)"
for program in "${PROGRAMS[@]}"; do : >"$WORK/$program"; done
for _ in $(seq 3); do
    for program in "${PROGRAMS[@]}"; do measure "$BUILD/bench/$program" >/dev/null; done
done
for _ in $(seq "$RUNS"); do
    for program in "${PROGRAMS[@]}"; do measure "$BUILD/bench/$program" >>"$WORK/$program"; done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf "%-11s %10s %10s %12s %12s\n" "" "wall ms" "peak KiB" "real/this ms" "real/this KiB"
real_us=$(cut -d' ' -f1 "$WORK/bench_startup" | median)
real_kib=$(cut -d' ' -f2 "$WORK/bench_startup" | median)
for program in "${PROGRAMS[@]}"; do
    us=$(cut -d' ' -f1 "$WORK/$program" | median)
    kib=$(cut -d' ' -f2 "$WORK/$program" | median)
    case $program in
    bench_startup) label=real ;;
    bench_floor) label=floor ;;
    bench_floor_text) label="text floor" ;;
    esac
    awk -v l="$label" -v us="$us" -v kib="$kib" -v rus="$real_us" -v rkib="$real_kib" 'BEGIN {
        printf "%-11s %10.1f %10d %12.2f %12.2f\n", l, us / 1000, kib, rus / us, rkib / kib
    }'
done
