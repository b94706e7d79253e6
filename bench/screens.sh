#!/bin/bash
# Every screen change of the program on a real X server (Xvfb with the
# openbox window manager), from the click's press to the new screen's first
# frame on the display, as bench/ScreenChangeProbe.cpp measures it. Prints,
# per change, the median and the longest time of its first visit in each run
# and of the later ones, then the same over all changes, how many changes
# took longer than one frame, and how many changes have both medians within
# 4 ms.
#
# usage: bench/screens.sh [build folder] [runs] [idle ms before the first click]
#                         [program, by default the build's varnok]
# With PROBE_ORC_ONLY=1 the journey visits the Orc's screens alone, as a
# build from before the other races can.
set -euo pipefail

BUILD=$(readlink -f "${1:-build}")
RUNS=${2:-10}
IDLE=${3:-500}
PROGRAM=$(readlink -f "${4:-$BUILD/varnok}")

need=""
for p in libxcb-damage0-dev libxcb-xtest0-dev pkg-config; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need="$need $p"
done
if [ -n "$need" ]; then
    apt-get update >/dev/null
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $need >/dev/null
fi
# The probe is left out of a build configured before its libraries were there.
[ -x "$BUILD/bench/screen_change_probe" ] || cmake "$BUILD" >/dev/null
cmake --build "$BUILD" --target screen_change_probe varnok >/dev/null

WORK=$(mktemp -d)
trap 'stop_xserver; rm -rf "$WORK"' EXIT
. "$(dirname "$0")/xserver.sh"

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u +%FT%TZ)"
"$BUILD/bench/screen_change_probe" "$PROGRAM" "$RUNS" "$IDLE" >"$WORK/times"

awk -F'\t' '
    function sortvals(a, n,    i, j, t) {
        for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    }
    function median(a, n) { sortvals(a, n); return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
    function maximum(a, n,    i, m) { m = a[1]; for (i = 2; i <= n; i++) if (a[i] > m) m = a[i]; return m }
    {
        key = $2 " → " $3 " (" $4 ")"
        if (!(key in order)) { order[key] = ++keys; names[keys] = key }
        group = key SUBSEP $5
        values[group, ++count[group]] = $6 / 1000
        all[$5, ++allCount[$5]] = $6 / 1000
        every[++everyCount] = $6 / 1000
    }
    function withinBar(group,    i, v) {
        if (!count[group]) return 1
        for (i = 1; i <= count[group]; i++) v[i] = values[group, i]
        return median(v, count[group]) <= 4.0
    }
    function stats(group,    i, v) {
        if (!count[group]) return sprintf("%7s %7s %3s", "-", "-", "")
        for (i = 1; i <= count[group]; i++) v[i] = values[group, i]
        return sprintf("%7.1f %7.1f %3d", median(v, count[group]), maximum(v, count[group]), count[group])
    }
    END {
        printf "%-30s %7s %7s %3s   %7s %7s %3s\n", "change (button), ms", "first", "max", "n", "later", "max", "n"
        for (k = 1; k <= keys; k++)
            printf "%-30s %s   %s\n", names[k], stats(names[k] SUBSEP "first"), stats(names[k] SUBSEP "later")
        for (k = 1; k <= allCount["first"]; k++) f[k] = all["first", k]
        for (k = 1; k <= allCount["later"]; k++) l[k] = all["later", k]
        printf "all first visits: median %.1f ms, max %.1f ms (%d)\n", median(f, allCount["first"]), maximum(f, allCount["first"]), allCount["first"]
        printf "all later visits: median %.1f ms, max %.1f ms (%d)\n", median(l, allCount["later"]), maximum(l, allCount["later"]), allCount["later"]
        printf "all changes:      median %.1f ms, max %.1f ms (%d)\n", median(every, everyCount), maximum(every, everyCount), everyCount
        for (k = 1; k <= everyCount; k++) if (every[k] > 16.7) over++
        printf "over one frame (16.7 ms): %d of %d\n", over, everyCount
        for (k = 1; k <= keys; k++) if (withinBar(names[k] SUBSEP "first") && withinBar(names[k] SUBSEP "later")) within++
        printf "changes within 4 ms at both medians (first visits, later ones): %d of %d\n", within, keys
    }' "$WORK/times"
