#!/bin/bash
# Instruction counts, which hold still on a shared machine where wall times do
# not: the start-up and its two floors, whole runs; then each screen change of
# bench_screen_changes, dumped on its own. Offscreen, so the counts are the
# program's own work (and Qt's), not the X server's or the window manager's.
# Each thread is counted on its own: the GUI thread's work is what a frame
# waits for, the picture decoder's runs beside it.
#
# usage: bench/callgrind.sh [build folder]
set -euo pipefail

BUILD=$(readlink -f "${1:-build}")
export QT_QPA_PLATFORM=offscreen
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

total() { # callgrind output files -> instructions, in millions
    awk '/^summary:/ { s += $2 } END { printf "%.1f", s / 1e6 }' "$@"
}

printf "%-34s %10s %12s\n" "whole run" "M instr." "GUI thread"
for program in bench_startup bench_floor bench_floor_text; do
    mkdir "$WORK/$program"
    (cd "$WORK/$program" && valgrind --tool=callgrind --separate-threads=yes \
        --callgrind-out-file="$WORK/$program.out" "$BUILD/bench/$program" >/dev/null 2>&1)
    printf "%-34s %10s %12s\n" "$program" "$(total "$WORK/$program".out-*)" \
        "$(total "$WORK/$program.out-01")"
done

mkdir "$WORK/changes"
(cd "$WORK/changes" && valgrind --tool=callgrind --separate-threads=yes \
    --callgrind-out-file="$WORK/changes/out.%p" "$BUILD/bench/bench_screen_changes" >/dev/null 2>&1)
printf "\n%-34s %10s\n" "screen change, GUI thread" "M instr."
# Dumps are the GUI thread's (-01), numbered in order: out.<pid>.<n>-01.
for file in $(ls "$WORK"/changes/out.*.*-01 | awk -F. '{ print $NF + 0, $0 }' | sort -n | cut -d" " -f2); do
    label=$(sed -n 's/^desc: Trigger: Client Request: //p' "$file")
    printf "%-34s %10s\n" "$label" "$(awk '/^summary:/ { printf "%.2f", $2 / 1e6 }' "$file")"
done
printf "%-34s %10s\n" "the picture decoder, whole walk" \
    "$(awk '/^summary:/ { printf "%.2f", $2 / 1e6 }' "$WORK"/changes/out.*[0-9]-02)"
