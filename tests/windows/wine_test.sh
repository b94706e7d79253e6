#!/bin/bash
# Tests the Windows varnok.exe under Wine on an Xvfb display of its own,
# against the Linux build of the same sources:
#  - the executable stands alone: it imports Windows system DLLs only, is a
#    GUI program with an icon and a version, and is small enough;
#  - run from a folder whose name has Chinese characters and a space, as a
#    player runs it from the game's folder, the player's journey (real pointer
#    and key events from xdotool) leaves byte for byte the files the Linux
#    build leaves after the same journey, and a second run starts from the
#    saved letters;
#  - every race in one run (the race buttons, their menus, 移动 typed on each
#    race's commands, every editor confirmed, the neutral buildings' 中立
#    and each of their editors confirmed) leaves every key line,
#    byte for byte as the Linux build leaves them;
#  - in a folder holding a player's own CustomKeys.txt for all four races,
#    the units editor shows its Orc letters and, after one change, every
#    other line of the file is kept byte for byte, as on Linux; the same file
#    marked read-only is left as it was;
#  - started in _retail_\x86_64 of a 1.30+ install (.build.info at its root),
#    it edits the player's CustomKeys.txt in the Windows user's Documents,
#    backs it up beside itself and leaves none in the game's folder, as the
#    Linux build does with $HOME/Documents;
#  - the main menu's pixels equal the Linux build's, and the notice shows its
#    Chinese text and button with real glyphs.
# Screenshots of every screen under Wine (and under Linux, for comparison)
# are kept in the screenshot folder.
#
# usage: wine_test.sh <varnok.exe> <Linux varnok> <folder for screenshots>
set -euo pipefail
. "$(dirname "$0")/../display/lib.sh"

EXE=$(readlink -f "$1")
LINUX=$(readlink -f "$2")
OUT=$(mkdir -p "$3" && readlink -f "$3")
TMP=$(mktemp -d)
MAX_BYTES=$((24 * 1000 * 1000))

# Wine maps Unix file names through the locale: it must be UTF-8 for the
# Chinese folder name. No Mono or Gecko installer dialogs in a fresh prefix.
# Wine links the prefix user's Documents to the documents folder of HOME
# (HOME itself when it names none): a HOME of the test's own keeps what the
# program writes there out of the real one.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export WINEPREFIX="$TMP/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export HOME="$TMP/home"
unset XDG_CONFIG_HOME
mkdir -p "$HOME"

cleanup() {
    stop_program
    wineserver -k 2>/dev/null || true
    stop_xvfb
    rm -rf "$TMP"
}
trap cleanup EXIT

pass() { echo "ok: $*"; }

# --- the executable on its own ---------------------------------------------

OBJDUMP=x86_64-w64-mingw32-objdump
HEADERS=$("$OBJDUMP" -p "$EXE")
size=$(stat -c %s "$EXE")
[ "$size" -le "$MAX_BYTES" ] || fail "varnok.exe is $size bytes, more than $MAX_BYTES"
grep -Eq '^Subsystem[[:space:]]+0+2[[:space:]]' <<<"$HEADERS" || fail "varnok.exe is not a GUI program"
# The version resource's strings are UTF-16: "ProductName", then "Varnok".
utf16() { sed 's/./&\\x00/g' <<<"$1"; }
grep -aqP "$(utf16 ProductName)\\x00+$(utf16 Varnok)" "$EXE" || fail "no version resource naming the product"
"$OBJDUMP" -h "$EXE" | grep -q '\.rsrc' || fail "no resources (icon, version)"
pass "varnok.exe: $size bytes, GUI, with resources"

start_xvfb
started=$(date +%s)
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a Wine prefix"
wineserver -w
# Every Windows has Tahoma, the font behind "MS Shell Dlg" that Qt takes for
# its widgets. Debian's Wine leaves its own copy unregistered, and the font
# Wine falls back to then has metrics that push a box's letter out of sight.
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf \
    "$WINEPREFIX/drive_c/windows/Fonts/" || fail "fonts-wine's Tahoma is missing"
echo "Wine prefix made in $(($(date +%s) - started)) s"

# Every DLL it imports is one that Windows itself has (Wine's system folder
# holds those, and api-ms-win-* names are API sets that the Windows loader
# resolves itself); none of the C++ runtime, winpthread or Qt.
SYSTEM32="$WINEPREFIX/drive_c/windows/system32"
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$HEADERS" | tr -d '\r')
[ -n "$imports" ] || fail "objdump listed no imports"
while read -r dll; do
    case "${dll,,}" in
    lib*.dll | qt*.dll) fail "varnok.exe needs $dll beside it" ;;
    api-ms-win-*.dll) continue ;;
    esac
    [ -n "$(find "$SYSTEM32" -maxdepth 1 -iname "$dll" -print -quit)" ] ||
        fail "varnok.exe imports $dll, which is not a Windows system DLL"
done <<<"$imports"
pass "imports only Windows system DLLs: $(echo $imports)"

# --- the same journey, Linux and Windows ------------------------------------

# Linux first, for the files and pixels to compare with.
LINUX_DIR="$TMP/linux"
mkdir -p "$LINUX_DIR/work" "$OUT/linux"
PROGRAM=("$LINUX")
WORK="$LINUX_DIR/work"
SHOTS="$OUT/linux"
export QT_QPA_PLATFORM=xcb
first_journey "$LINUX_DIR/startup"
mkdir -p "$LINUX_DIR/exit"
cp "$WORK"/*.txt "$WORK"/*change.dat "$LINUX_DIR/exit/"
rm "$WORK/CustomKeys.txt"
second_journey
mkdir -p "$LINUX_DIR/second"
cp "$WORK"/*.txt "$WORK"/*change.dat "$LINUX_DIR/second/"
WORK="$LINUX_DIR/players"
mkdir -p "$WORK"
players_file_journey
check_players_file
players_file_unshowable "$TMP/changed.txt"
WORK="$LINUX_DIR/players-changed"
mkdir -p "$WORK"
players_file_journey "$TMP/changed.txt" backup
check_players_file "$TMP/changed.txt" "$PLAYERS_UNSHOWABLE_WALK"
WORK="$LINUX_DIR/races"
mkdir -p "$WORK"
races_journey
check_race_key_lines
WORK="$LINUX_DIR/grid"
mkdir -p "$WORK"
grid_journey
check_grid_key_lines
check_grid_tooltips
# Qt's documents folder on Linux: $HOME/Documents.
newer_install "$LINUX_DIR/newer"
documents_journey "$HOME/Documents"
check_documents_file "$HOME/Documents"
cp "$HOME/Documents/Warcraft III/CustomKeyBindings/CustomKeys.txt" "$LINUX_DIR/documents.txt"
unset QT_QPA_PLATFORM
pass "Linux journey"

# The player copies varnok.exe alone into the game's folder and starts it
# there, which makes that folder the working folder.
GAME="$TMP/魔兽争霸 III 冰封王座"
mkdir -p "$GAME" "$OUT/wine"
cp "$EXE" "$GAME/varnok.exe"
PROGRAM=(wine varnok.exe)
WORK="$GAME"
SHOTS="$OUT/wine"
WAIT=600 # a first start under Wine is slow on a loaded machine
first_journey "$TMP/wine-startup"

same_files() { # <what> <folder expected> <folder actual> <files...>
    local what=$1 expected=$2 actual=$3 f
    shift 3
    for f in "$@"; do
        [ -f "$actual/$f" ] || fail "$what: $f was not written under Wine"
        cmp -s "$expected/$f" "$actual/$f" || fail "$what: $f differs from the Linux build's"
    done
}

same_files "start-up" "$LINUX_DIR/startup" "$TMP/wine-startup" yx.dat dw.dat ml.dat jz.dat
pass "start-up fragments equal the Linux build's"
same_files "first run" "$LINUX_DIR/exit" "$GAME" CustomKeys.txt mlchange.dat dwchange.dat jzchange.dat
[ ! -e "$GAME/yxchange.dat" ] || fail "a cancelled edit wrote yxchange.dat under Wine"
for f in yx.dat dw.dat ml.dat jz.dat; do
    [ ! -e "$GAME/$f" ] || fail "$f was not deleted at exit under Wine"
done
pass "first run: CustomKeys.txt and saved choices equal the Linux build's, fragments gone"

rm "$GAME/CustomKeys.txt"
second_journey
same_files "second run" "$LINUX_DIR/second" "$GAME" CustomKeys.txt mlchange.dat dwchange.dat jzchange.dat
pass "second run starts from the saved letters"

# Every race in one run.
GAME="$TMP/魔兽争霸 III 四族"
mkdir -p "$GAME"
cp "$EXE" "$GAME/varnok.exe"
WORK="$GAME"
races_journey
check_race_key_lines
same_files "every race" "$LINUX_DIR/races" "$GAME" CustomKeys.txt mlchange.dat \
    rzmlchange.dat rzyxchange.dat rzjzchange.dat rzdwchange.dat \
    bsmlchange.dat bsyxchange.dat bsjzchange.dat bsdwchange.dat \
    jlmlchange.dat jlyxchange.dat jljzchange.dat jldwchange.dat \
    zlwpchange.dat zlyxchange.dat zljzchange.dat zldwchange.dat
pass "every race and 中立: its menu, its editors, 移动 shared, every key line, as on Linux"

# 网格: one choice saves every category and the undo file in one step,
# through Windows' own renames, and the exit writes each key of its place.
GAME="$TMP/魔兽争霸 III 网格"
mkdir -p "$GAME"
cp "$EXE" "$GAME/varnok.exe"
WORK="$GAME"
grid_journey
check_grid_key_lines
check_grid_tooltips
same_files "grid" "$LINUX_DIR/grid" "$GAME" CustomKeys.txt varnok-undo.dat mlchange.dat
pass "网格: every key on its place, every tooltip naming it, saved and written as on Linux"

# A game folder that holds the player's own CustomKeys.txt for every race.
GAME="$TMP/魔兽争霸 III 全种族"
mkdir -p "$GAME"
cp "$EXE" "$GAME/varnok.exe"
WORK="$GAME"
players_file_journey
check_players_file
same_files "player's file" "$LINUX_DIR/players" "$GAME" CustomKeys.txt dwchange.dat
pass "a player's own CustomKeys.txt: its letters shown, every other line kept, as on Linux"

# The same after another tool changed a line: the backup, under Windows' own
# no-replace rename, holds the old bytes.
GAME="$TMP/魔兽争霸 III 改过"
mkdir -p "$GAME"
cp "$EXE" "$GAME/varnok.exe"
WORK="$GAME"
players_file_journey "$TMP/changed.txt" backup
check_players_file "$TMP/changed.txt" "$PLAYERS_UNSHOWABLE_WALK"
same_files "changed player's file" "$LINUX_DIR/players-changed" "$GAME" CustomKeys.txt dwchange.dat
pass "a changed line is backed up first, and the message says so"

# The same file with its write permission taken away, which Wine shows as the
# read-only attribute: Windows would refuse to replace it, and the program
# does not try. It says so, and quitting leaves the file as it was.
GAME="$TMP/魔兽争霸 III 只读"
mkdir -p "$GAME"
cp "$EXE" "$GAME/varnok.exe"
WORK="$GAME"
read_only_journey
check_read_only_file
# attrib prints the flags, then the file's Windows path.
flags=$(cd "$GAME" && wine cmd /c attrib CustomKeys.txt 2>/dev/null | tr -d '\r' | sed 's/[A-Za-z]:\\.*//')
grep -q R <<<"$flags" || fail "Wine does not show CustomKeys.txt as read-only (attrib: '$flags')"
pass "a read-only CustomKeys.txt is left as it was, with retry and quit offered"

# A game of patch 1.30 or later reads CustomKeys.txt from the Windows
# user's documents folder, which holds the player's file.
newer_install "$TMP/魔兽争霸 III 重制版"
cp "$EXE" "$WORK/varnok.exe"
DOCUMENTS="$WINEPREFIX/drive_c/users/$(id -un)/Documents"
[ -d "$DOCUMENTS" ] || fail "the Wine user has no Documents folder at $DOCUMENTS"
documents_journey "$DOCUMENTS"
check_documents_file "$DOCUMENTS"
cmp -s "$LINUX_DIR/documents.txt" "$DOCUMENTS/Warcraft III/CustomKeyBindings/CustomKeys.txt" ||
    fail "the documents folder's CustomKeys.txt differs from the Linux build's"
pass "a 1.30+ install: the player's file in Documents edited in place and backed up, as on Linux"

# --- pixels -------------------------------------------------------------------

differing=$(compare -metric AE "$OUT/linux/main-menu.png" "$OUT/wine/main-menu.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the main menu under Wine differs from Linux in $differing pixels"
pass "main menu pixels equal the Linux build's"

# The commands editor's letters show in their boxes: Q (typed), O and Y.
ink() { # <picture> <left> <top>: dark pixels inside a box's frame
    convert "$1" -crop "23x16+$(($2 + 1))+$(($3 + 1))" +repage -colorspace Gray \
        -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}
for box in "208 152" "440 152" "672 152"; do
    for platform in linux wine; do
        # shellcheck disable=SC2086 # the box's left and top
        [ "$(ink "$OUT/$platform/commands.png" $box)" -ge 8 ] ||
            fail "the box at $box shows no letter under $platform"
    done
done
pass "the boxes show their letters"

bash "$(dirname "$0")/../display/check_glyphs.sh" "$OUT/wine/notice.png" ||
    fail "the notice under Wine does not show its Chinese text and button"
pass "the notice shows Chinese glyphs"

echo "Wine tests passed; screenshots in $OUT/wine"
