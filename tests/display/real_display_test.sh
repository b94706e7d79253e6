#!/bin/bash
# Drives the real program on a real X display (Xvfb) with real pointer and
# keyboard events from xdotool, then checks the files it leaves behind.
#
# usage: real_display_test.sh <path to varnok> <folder for screenshots>
#                             [<path to test_editor_entry_box>]
set -euo pipefail

PROGRAM=$(readlink -f "$1")
SHOTS=$(mkdir -p "$2" && readlink -f "$2")
ENTRY_BOX_TEST=${3:+$(readlink -f "$3")}
WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Xvfb picks a free display number itself and tells it through a pipe, so
# parallel runs and leftover servers never meet.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
for _ in 1 2; do
    read -r -t 20 word value <&3 || fail "Xvfb did not start"
    if [ "$word" = pid ]; then XVFB_PID=$value; else DISPLAY_NUMBER=$word; fi
done
[ -n "$XVFB_PID" ] && [ -n "${DISPLAY_NUMBER:-}" ] || fail "Xvfb did not report its display"
export DISPLAY=":$DISPLAY_NUMBER"
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

# --- helpers --------------------------------------------------------------

# Prints the id of the visible window with this exact title, waiting for it.
window() {
    local id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "window '$1' did not appear"
    echo "$id"
}

# Waits until a window with this title is no longer visible.
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$1' is still visible"
}

# Exactly one of the program's screens is visible.
only_visible() {
    local count=0 name
    for name in 主菜单 副菜单 帮助 兽族命令 兽族英雄 兽族单位 兽族建筑; do
        if xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1; then
            count=$((count + 1))
            [ "$name" = "$1" ] || fail "'$name' is visible while '$1' should be alone"
        fi
    done
    [ "$count" -eq 1 ] || fail "'$1' is not visible"
}

# Moves the pointer onto a picture button (relative to a window), which swaps
# in its highlighted twin, then clicks the twin.
press() {
    local win=$1 x=$2 y=$3
    xdotool mousemove --window "$win" $((x - 4)) "$y"
    sleep 0.15
    xdotool mousemove --window "$win" "$x" "$y"
    sleep 0.25
    xdotool click 1
    sleep 0.3
}

shot() {
    sleep 0.4
    import -window "$1" "$SHOTS/$2.png"
}

# Sends the letters as real key events, one by one.
type_keys() {
    local key
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.12
    done
}

# Opens an editor from the category menu, types keys, takes its screenshot and
# leaves through OK or Cancel back to the category menu.
#   edit <button x> <button y> <screen> <shot name, or -> ok|cancel <keys...>
edit() {
    local x=$1 y=$2 screen=$3 name=$4 leave=$5
    shift 5
    press "$MENU" "$x" "$y"
    EDIT=$(window "$screen")
    only_visible "$screen"
    type_keys "$@"
    [ "$name" = - ] || shot "$EDIT" "$name"
    if [ "$leave" = ok ]; then press "$EDIT" 640 521; else press "$EDIT" 736 521; fi
    MENU=$(window 副菜单)
}

start_program() {
    (cd "$WORK" && exec "$PROGRAM") &
    APP_PID=$!
}

wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$APP_PID" 2>/dev/null || { wait "$APP_PID" || fail "program exit code $?"; APP_PID=""; return 0; }
        sleep 0.1
    done
    fail "program did not end after its close button"
}

line() { sed -n "${2}p" "$1" | tr -d '\r'; }

# --- first run --------------------------------------------------------------

start_program
MAIN=$(window 主菜单)
only_visible 主菜单
for f in yx.dat ml.dat jz.dat dw.dat; do
    [ -f "$WORK/$f" ] || fail "$f was not written at start-up"
done

# Frameless, 517 x 383, centred on the 1280 x 1024 display.
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
[ "$WIDTH" = 517 ] && [ "$HEIGHT" = 383 ] || fail "main menu is ${WIDTH}x${HEIGHT}"
[ $((X - (1280 - 517) / 2)) -le 1 ] && [ $((X - (1280 - 517) / 2)) -ge -1 ] || fail "main menu x=$X"
[ $((Y - (1024 - 383) / 2)) -le 1 ] && [ $((Y - (1024 - 383) / 2)) -ge -1 ] || fail "main menu y=$Y"
# Motif hints: the decorations flag set and no decorations asked for.
xprop -id "$MAIN" _MOTIF_WM_HINTS | grep -Eq "= 0x[0-9a-f]*[2367abef], 0x[0-9a-f]+, 0x0," ||
    fail "main menu asks for decorations: $(xprop -id "$MAIN" _MOTIF_WM_HINTS)"
# Not resizable: the minimum and maximum sizes are the window's size.
xprop -id "$MAIN" WM_NORMAL_HINTS | grep -q "minimum size: 517 by 383" &&
    xprop -id "$MAIN" WM_NORMAL_HINTS | grep -q "maximum size: 517 by 383" || fail "main menu is resizable"
shot "$MAIN" main-menu

# Help and back.
press "$MAIN" 471 24
HELP=$(window 帮助)
only_visible 帮助
shot "$HELP" help
press "$HELP" 383 16
MAIN=$(window 主菜单)
only_visible 主菜单

# Orc race button.
press "$MAIN" 67 331
MENU=$(window 副菜单)
only_visible 副菜单
shot "$MENU" category-menu

# Commands: Q W E, then a rejected digit dismissed with the keyboard, OK.
press "$MENU" 139 59
EDIT=$(window 兽族命令)
only_visible 兽族命令
type_keys q w e
xdotool key 5
window "注意!" >/dev/null
sleep 0.3
xdotool key Return
gone "注意!"
shot "$EDIT" commands
press "$EDIT" 640 521
MENU=$(window 副菜单)

edit 139 139 兽族英雄 heroes cancel k k
edit 139 227 兽族建筑 buildings ok x
edit 139 307 兽族单位 units ok z

# Back to the main menu and close.
press "$MENU" 520 353
MAIN=$(window 主菜单)
only_visible 主菜单
press "$MAIN" 495 24
wait_for_exit

# --- the files of the first run --------------------------------------------

KEYS="$WORK/CustomKeys.txt"
[ -f "$KEYS" ] || fail "CustomKeys.txt was not written"
[ "$(wc -l <"$KEYS")" -eq 205 ] || fail "CustomKeys.txt has $(wc -l <"$KEYS") lines"
[ "$(grep -c $'\r$' "$KEYS")" -eq 205 ] || fail "a line of CustomKeys.txt does not end in CR LF"
[ "$(line "$KEYS" 1)" = "[AOwk]" ] && [ "$(line "$KEYS" 2)" = "Hotkey=W" ] || fail "heroes first"
[ "$(line "$KEYS" 49)" = "[Aprg]" ] && [ "$(line "$KEYS" 50)" = "Hotkey=Z" ] || fail "units second"
[ "$(line "$KEYS" 103)" = "[CmdMove]" ] || fail "commands third"
[ "$(line "$KEYS" 104)" = "Hotkey=Q" ] && [ "$(line "$KEYS" 106)" = "Hotkey=W" ] &&
    [ "$(line "$KEYS" 108)" = "Hotkey=E" ] && [ "$(line "$KEYS" 110)" = "Hotkey=H" ] || fail "commands letters"
[ "$(line "$KEYS" 126)" = "[opeo]" ] && [ "$(line "$KEYS" 127)" = "Hotkey=X" ] || fail "buildings last"
[ "$(line "$KEYS" 205)" = "Hotkey=D" ] || fail "last line"

[ "$(od -An -c "$WORK/mlchange.dat" | tr -d ' \n')" = 'Q\r\nW\r\nE\r\nH\r\nA\r\nO\r\nY\r\nB\r\nR\r\nU\r\n' ] ||
    fail "mlchange.dat holds $(od -c "$WORK/mlchange.dat")"
[ "$(line "$WORK/jzchange.dat" 1)" = X ] && [ "$(wc -l <"$WORK/jzchange.dat")" -eq 38 ] || fail "jzchange.dat"
[ "$(line "$WORK/dwchange.dat" 1)" = Z ] && [ "$(wc -l <"$WORK/dwchange.dat")" -eq 24 ] || fail "dwchange.dat"
[ ! -e "$WORK/yxchange.dat" ] || fail "a cancelled edit wrote yxchange.dat"
for f in yx.dat ml.dat jz.dat dw.dat; do
    [ ! -e "$WORK/$f" ] || fail "$f was not deleted at exit"
done

# --- second run: it starts from the saved letters ---------------------------

rm "$KEYS"
start_program
MAIN=$(window 主菜单)
[ "$(line "$WORK/ml.dat" 2)" = "Hotkey=Q" ] || fail "the second start did not load mlchange.dat"
press "$MAIN" 67 331
MENU=$(window 副菜单)
edit 139 59 兽族命令 - ok a # replaces box 0's Q, which activation selected
press "$MENU" 520 353
MAIN=$(window 主菜单)
press "$MAIN" 495 24
wait_for_exit
[ "$(line "$KEYS" 104)" = "Hotkey=A" ] && [ "$(line "$KEYS" 106)" = "Hotkey=W" ] || fail "second run letters"
[ "$(line "$KEYS" 50)" = "Hotkey=Z" ] && [ "$(line "$KEYS" 127)" = "Hotkey=X" ] || fail "second run kept others"

# --- the middle button pastes the X selection, which offscreen has not -----

if [ -n "$ENTRY_BOX_TEST" ]; then
    OUT=$(cd "$WORK" && QT_QPA_PLATFORM=xcb "$ENTRY_BOX_TEST" middleClickPastesThroughTheRule 2>&1) ||
        fail "entry box test on the display: $OUT"
    grep -q "^PASS   : TestEntryBox::middleClickPastesThroughTheRule()" <<<"$OUT" ||
        fail "the middle-click test did not run: $OUT"
fi

echo "real display test passed; screenshots in $SHOTS"
