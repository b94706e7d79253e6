#!/bin/bash
# Screen changes with the machine's scheduler recorded: runs bench/screens.sh
# under `perf record` (every switch and wake-up on both processors), then
# lists each change that took longer than a limit with what held it up: how
# long the program's main thread waited on the disk, how much processor time
# went idle (both processors added), and how often a thread was seen
# "running" for 2.5 ms or more before it was switched out still runnable.
# The program's threads never run that long in a change (its whole work is
# about 1 ms), so such slices are time the virtual machine's processors were
# taken away by its host.
#
# usage: bench/slow-changes.sh [build folder] [runs] [limit ms] [program]
#        BENCH_DISK_LOAD=1 ... keeps another process syncing writes to the
#        disk meanwhile; BENCH_STACKS=1 also records the call stack of every
#        switch; BENCH_KEEP=<folder> keeps the trace and the scheduler's
#        listing there.
set -euo pipefail

BUILD=$(readlink -f "${1:-build}")
RUNS=${2:-5}
LIMIT=${3:-16.7}
PROGRAM=$(readlink -f "${4:-$BUILD/varnok}")
HERE=$(dirname "$(readlink -f "$0")")

need=""
for p in linux-perf python3; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need="$need $p"
done
if [ -n "$need" ]; then
    apt-get update >/dev/null
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $need >/dev/null
fi

OUT=$(mktemp -d)
LOAD_PID=""
cleanup() {
    [ -n "$LOAD_PID" ] && kill "$LOAD_PID" 2>/dev/null || true
    rm -rf "$OUT"
}
trap cleanup EXIT
if [ -n "${BENCH_DISK_LOAD:-}" ]; then
    (while :; do dd if=/dev/zero of="$OUT/disk-load" bs=1M count=32 conv=fsync status=none; done) &
    LOAD_PID=$!
fi

# The probe stamps each press on the monotonic clock, as perf does with -k.
STACKS=()
[ -n "${BENCH_STACKS:-}" ] && STACKS=(-g)
PROBE_TRACE=1 perf record -q "${STACKS[@]}" -e sched:sched_switch,sched:sched_waking,sched:sched_wakeup \
    -a -k CLOCK_MONOTONIC -o "$OUT/sched.data" -- "$HERE/screens.sh" "$BUILD" "$RUNS" 500 "$PROGRAM" \
    2>"$OUT/trace"
perf script -i "$OUT/sched.data" -F comm,tid,cpu,time,event,trace,ip,sym 2>/dev/null >"$OUT/sched.txt"
python3 "$HERE/slow_changes.py" "$OUT/trace" "$OUT/sched.txt" "$LIMIT"
if [ -n "${BENCH_KEEP:-}" ]; then
    mkdir -p "$BENCH_KEEP"
    cp "$OUT/trace" "$OUT/sched.txt" "$BENCH_KEEP/"
fi
