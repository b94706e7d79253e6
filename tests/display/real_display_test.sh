#!/bin/bash
# Drives the real program on a real X display (Xvfb) with real pointer and
# keyboard events from xdotool, then checks the files it leaves behind.
#
# usage: real_display_test.sh <path to varnok> <folder for screenshots>
#                             [<path to test_editor_entry_box>
#                              [<path to check_game_reading>]]
set -euo pipefail
. "$(dirname "$0")/lib.sh"

PROGRAM=("$(readlink -f "$1")")
SHOTS=$(mkdir -p "$2" && readlink -f "$2")
ENTRY_BOX_TEST=${3:+$(readlink -f "$3")}
GAME_READING_CHECK=${4:+$(readlink -f "$4")}
ROOT=$(mktemp -d)
WORK=$ROOT

cleanup() {
    stop_program
    stop_xvfb
    rm -rf "$ROOT"
}
trap cleanup EXIT

start_xvfb
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

# What Qt asks of the X window manager: no decorations (Motif hints: the
# decorations flag set and none asked for) and a size that cannot change (the
# window's, which holds the largest screen shown so far).
platform_window_checks() {
    xprop -id "$1" _MOTIF_WM_HINTS | grep -Eq "= 0x[0-9a-f]*[2367abef], 0x[0-9a-f]+, 0x0," ||
        fail "main menu asks for decorations: $(xprop -id "$1" _MOTIF_WM_HINTS)"
    local hints least most
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    least=$(sed -n 's/.*minimum size: //p' <<<"$hints")
    most=$(sed -n 's/.*maximum size: //p' <<<"$hints")
    [ -n "$least" ] && [ "$least" = "$most" ] || fail "main menu is resizable: $hints"
}

# --- first run --------------------------------------------------------------

first_journey "$WORK/.startup"

KEYS="$WORK/CustomKeys.txt"
[ -f "$KEYS" ] || fail "CustomKeys.txt was not written"
# The key lines, and a tooltip line for each key not the Chinese game's.
[ "$(wc -l <"$KEYS")" -eq 212 ] || fail "CustomKeys.txt has $(wc -l <"$KEYS") lines"
[ "$(grep -c $'\r$' "$KEYS")" -eq 212 ] || fail "a line of CustomKeys.txt does not end in CR LF"
[ "$(line "$KEYS" 1)" = "[AOwk]" ] && [ "$(line "$KEYS" 2)" = "Hotkey=W" ] || fail "heroes first"
[ "$(line "$KEYS" 49)" = "[Aprg]" ] && [ "$(line "$KEYS" 50)" = "Hotkey=Z" ] || fail "units second"
[ "$(line "$KEYS" 51)" = "[Apg2]" ] && [ "$(line "$KEYS" 52)" = "Hotkey=Z" ] || fail "purge in [Apg2]"
[ "$(line "$KEYS" 53)" = "Tip=净化(|cffffcc00Z|r)" ] || fail "purge's tooltip"
[ "$(line "$KEYS" 106)" = "[CmdMove]" ] || fail "commands third"
[ "$(line "$KEYS" 107)" = "Hotkey=Q" ] && [ "$(line "$KEYS" 110)" = "Hotkey=W" ] &&
    [ "$(line "$KEYS" 113)" = "Hotkey=E" ] && [ "$(line "$KEYS" 116)" = "Hotkey=H" ] || fail "commands letters"
[ "$(line "$KEYS" 108)" = "Tip=移动(|cffffcc00Q|r)" ] || fail "move's tooltip"
[ "$(line "$KEYS" 132)" = "[opeo]" ] && [ "$(line "$KEYS" 133)" = "Hotkey=X" ] || fail "buildings last"
[ "$(line "$KEYS" 212)" = "Hotkey=D" ] || fail "last line"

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
second_journey
[ "$(line "$KEYS" 107)" = "Hotkey=A" ] && [ "$(line "$KEYS" 110)" = "Hotkey=W" ] || fail "second run letters"
[ "$(line "$KEYS" 52)" = "Hotkey=Z" ] && [ "$(line "$KEYS" 133)" = "Hotkey=X" ] || fail "second run kept others"

# --- every race in one run ----------------------------------------------------

WORK="$ROOT/races"
mkdir "$WORK"
races_journey
check_race_key_lines

# --- 网格: every button on the key of its place --------------------------------

WORK="$ROOT/grid"
mkdir "$WORK"
grid_journey
check_grid_key_lines
check_grid_tooltips

# --- a player's own CustomKeys.txt for every race ----------------------------

WORK="$ROOT/players"
mkdir "$WORK"
players_file_journey
check_players_file

# The same file after another tool changed a line: the exit backs it up.
WORK="$ROOT/players-changed"
mkdir "$WORK"
players_file_unshowable "$ROOT/changed.txt"
players_file_journey "$ROOT/changed.txt" backup
check_players_file "$ROOT/changed.txt" "$PLAYERS_UNSHOWABLE_WALK"

# The same file saved by Notepad as "Unicode": the boxes show its letters,
# the exit writes the fixture's UTF-8 lines and keeps the UTF-16 original.
WORK="$ROOT/players-utf16"
mkdir "$WORK"
players_file_utf16 "$ROOT/utf16.txt"
[ "$(head -c 2 "$ROOT/utf16.txt" | od -An -tx1 | tr -d ' ')" = fffe ] || fail "the UTF-16 fixture has no byte order mark"
players_file_journey "$ROOT/utf16.txt" backup utf16-notice
check_players_file "$ROOT/utf16.txt"

# The same file made read-only: nothing is written, the player may quit.
WORK="$ROOT/players-read-only"
mkdir "$WORK"
read_only_journey
check_read_only_file

# --- a game of patch 1.30 or later: CustomKeys.txt in the documents folder ---

# Qt takes the documents folder from $HOME/.config/user-dirs.dirs, else
# $HOME/Documents: a HOME of the test's own keeps the real one untouched.
newer_install "$ROOT/newer"
mkdir -p "$ROOT/home"
PROGRAM=(env -u XDG_CONFIG_HOME HOME="$ROOT/home" "${PROGRAM[@]}")
documents_journey "$ROOT/home/Documents"
check_documents_file "$ROOT/home/Documents"

# --- the middle button pastes the X selection, which offscreen has not -----

if [ -n "$ENTRY_BOX_TEST" ]; then
    OUT=$(cd "$WORK" && QT_QPA_PLATFORM=xcb "$ENTRY_BOX_TEST" middleClickPastesThroughTheRule 2>&1) ||
        fail "entry box test on the display: $OUT"
    grep -q "^PASS   : TestEntryBox::middleClickPastesThroughTheRule()" <<<"$OUT" ||
        fail "the middle-click test did not run: $OUT"
fi

echo "real display test passed; screenshots in $SHOTS"
