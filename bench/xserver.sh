# Sourced by the benchmark scripts: an Xvfb display of their own with the
# openbox window manager, both installed when missing and stopped at exit.
# Needs WORK, a scratch folder; sets DISPLAY. BENCH_WM=none leaves the window
# manager out, to tell its share of a time from the program's.

for p in xvfb openbox; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        apt-get update >/dev/null
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$p" >/dev/null
    fi
done

XVFB_PID=""
WM_PID=""
stop_xserver() {
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}

export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# Xvfb picks a free display itself and names it through a pipe.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$WORK/xvfb.log" & echo "pid $!"; wait)
for _ in 1 2; do
    read -r -t 20 word value <&3
    if [ "$word" = pid ]; then XVFB_PID=$value; else DISPLAY_NUMBER=$word; fi
done
export DISPLAY=":$DISPLAY_NUMBER"
unset QT_QPA_PLATFORM
if [ "${BENCH_WM:-openbox}" = openbox ]; then
    openbox >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
fi
sleep 1
