# Shared by the real-display tests: an Xvfb display of our own, the program
# started in a working folder, and the player's journey through it driven by
# real pointer and key events from xdotool. Sourced by bash scripts.
#
# The caller sets PROGRAM (an array: the command that starts the program),
# WORK (its working folder) and SHOTS (where screenshots go) before calling
# start_program or a journey, and WAIT (tenths of a second to wait for a
# window, 100 by default).

XVFB_PID=""
XVFB_LOG=""
APP_PID=""
WAIT=${WAIT:-100}

fail() {
    echo "FAIL: $*" >&2
    describe_failure >&2
    if [ -s "$XVFB_LOG" ]; then
        echo "Xvfb said:" >&2
        tail -n 20 "$XVFB_LOG" >&2
    fi
    exit 1
}

# What a failure's reader needs to tell a program that ended or hung from a
# journey that went astray: whether the program still runs, which of its
# screens are visible, and a picture of the display beside the journey's.
describe_failure() {
    if [ -n "$APP_PID" ]; then
        if kill -0 "$APP_PID" 2>/dev/null; then echo "the program is still running"; else echo "the program has ended"; fi
    fi
    [ -n "${DISPLAY:-}" ] && [ -n "$XVFB_PID" ] || return 0
    local name visible=""
    for name in ${SCREENS:-} Varnok 注意!; do
        xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1 && visible="$visible $name"
    done
    [ -n "$visible" ] || visible=" none of the program's windows"
    echo "visible:$visible"
    if [ -n "${SHOTS:-}" ] && [ -d "$SHOTS" ]; then
        import -window root "$SHOTS/failure.png" 2>/dev/null && echo "the display: $SHOTS/failure.png"
    fi
    return 0
}

# Xvfb picks a free display number itself and tells it through a pipe, so
# parallel runs and leftover servers never meet. With -noreset it stays up
# when its last client leaves: a server resetting itself then refuses the
# next program that connects a moment after the last one ended. Sets DISPLAY.
start_xvfb() {
    XVFB_LOG=$(mktemp)
    exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$XVFB_LOG" & echo "pid $!"; wait)
    local word value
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
}

stop_xvfb() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
    [ -n "$XVFB_LOG" ] && rm -f "$XVFB_LOG"
    XVFB_LOG=""
}

# Prints the id of the visible window with this exact title, waiting for it.
window() {
    local id=""
    for _ in $(seq "$WAIT"); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "window '$1' did not appear"
    echo "$id"
}

# The window of a program just started, once it shows the main menu and has
# made room for the largest screen (a neutral editor, 1024 x 700), which it
# does a moment after its first frame. Growing, cutting the window to the menu
# again and centring it reach the display one by one (under Wine noticeably
# apart), so this waits until the menu the player sees, 517 x 383, is centred
# on the display to a pixel again: a pointer moved earlier may miss its
# button. Fails when the window never gets there. Prints the window's id.
main_menu() {
    local id size=""
    id=$(window 主菜单)
    for _ in $(seq "$WAIT"); do
        size=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Width: *//p;s/^ *Height: *//p' | tr '\n' ' ')
        if [ "$size" = "1024 700 " ] && main_menu_centred "$id"; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    [ "$size" = "1024 700 " ] || fail "the window did not make room for the largest screen: $size"
    fail "the main menu is ${AREA_W}x${AREA_H} at $AREA_X,$AREA_Y, not centred on the display"
}

# Whether the window shows the main menu, 517 x 383, centred on the display.
main_menu_centred() {
    area "$1"
    local dx=$((AREA_X - (1280 - 517) / 2)) dy=$((AREA_Y - (1024 - 383) / 2))
    [ "$AREA_W" = 517 ] && [ "$AREA_H" = 383 ] && [ "$dx" -ge -1 ] && [ "$dx" -le 1 ] &&
        [ "$dy" -ge -1 ] && [ "$dy" -le 1 ]
}

# Waits until a window with this title is no longer visible.
gone() {
    for _ in $(seq "$WAIT"); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$1' is still visible"
}

# Every screen of the program, by its title.
SCREENS="主菜单 帮助"
for race in 兽族:副菜单 人族:人族菜单 不死族:不死族菜单 暗夜精灵:暗夜精灵菜单; do
    SCREENS="$SCREENS ${race#*:} ${race%%:*}命令 ${race%%:*}英雄 ${race%%:*}单位 ${race%%:*}建筑"
done
SCREENS="$SCREENS 中立菜单 中立物品 中立英雄 中立单位 中立建筑"

# Exactly one of the program's screens is visible.
only_visible() {
    local count=0 name
    for name in $SCREENS; do
        if xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1; then
            count=$((count + 1))
            [ "$name" = "$1" ] || fail "'$name' is visible while '$1' should be alone"
        fi
    done
    [ "$count" -eq 1 ] || fail "'$1' is not visible"
}

# Where the part of a window that the player sees lies on the display: the
# extents of its shape when it has one (the program's window is cut to the
# screen it shows), else the whole window. Sets AREA_X, AREA_Y, AREA_W, AREA_H.
area() {
    local info extents x y w h
    info=$(xwininfo -shape -id "$1") || fail "no window $1"
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    extents=$(sed -n 's/^ *Window shape extents: *//p' <<<"$info")
    if [ -n "$extents" ]; then
        IFS='x+' read -r w h AREA_X AREA_Y <<<"$extents"
        AREA_X=$((x + AREA_X))
        AREA_Y=$((y + AREA_Y))
    else
        w=$(sed -n 's/^ *Width: *//p' <<<"$info")
        h=$(sed -n 's/^ *Height: *//p' <<<"$info")
        AREA_X=$x
        AREA_Y=$y
    fi
    AREA_W=$w
    AREA_H=$h
}

# The colour of one pixel of the display.
pixel() {
    import -window root -crop "1x1+$1+$2" txt:- 2>/dev/null | tail -n1
}

# Moves the pointer onto a picture button (relative to the screen a window
# shows), which swaps in its highlighted twin, then clicks the twin. A button
# ignores a click until it has lit under the pointer, as a player's pointer
# always lights it first; under Wine the pointer's movement can reach the
# program late, and the click that brings it along would then do nothing.
# So the click waits until the button shows lit, for a few seconds at most.
press() {
    local win=$1 x=$2 y=$3 px py unlit
    area "$win"
    px=$((AREA_X + x))
    py=$((AREA_Y + y))
    unlit=$(pixel "$px" "$py")
    xdotool mousemove $((px - 4)) "$py"
    sleep 0.15
    xdotool mousemove "$px" "$py"
    sleep 0.25
    for _ in $(seq 30); do
        [ "$(pixel "$px" "$py")" != "$unlit" ] && break
        sleep 0.1
    done
    xdotool click 1
    sleep 0.3
}

# What the player sees of a window, as a picture.
shot() {
    sleep 0.4
    area "$1"
    import -window root -crop "${AREA_W}x${AREA_H}+${AREA_X}+${AREA_Y}" +repage "$SHOTS/$2.png"
}

# Sends the keys as real key events, one by one.
type_keys() {
    local key
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.12
    done
}

# Keys pressed on a screen without entry boxes do nothing visible: no notice
# comes up, whatever was shown before.
keys_do_nothing() {
    type_keys "$@"
    sleep 0.5
    ! xdotool search --onlyvisible --name '^注意!$' >/dev/null 2>&1 ||
        fail "keys $* on a menu brought up the entry box's notice"
}

# Opens an editor from the category menu, types keys, takes its screenshot and
# leaves through OK or Cancel back to the category menu ($MENU_NAME, the
# Orc's unless set). OK and Cancel keep their distance from the bottom right
# corner of a larger editor: (640, 521) and (736, 521) on a 797 x 546 one.
#   edit <button x> <button y> <screen> <shot name, or -> ok|cancel <keys...>
edit() {
    local x=$1 y=$2 screen=$3 name=$4 leave=$5
    shift 5
    press "$MENU" "$x" "$y"
    EDIT=$(window "$screen")
    only_visible "$screen"
    type_keys "$@"
    [ "$name" = - ] || shot "$EDIT" "$name"
    area "$EDIT"
    if [ "$leave" = ok ]; then
        press "$EDIT" $((AREA_W - 157)) $((AREA_H - 25))
    else
        press "$EDIT" $((AREA_W - 61)) $((AREA_H - 25))
    fi
    MENU=$(window "${MENU_NAME:-副菜单}")
}

start_program() {
    # The pointer rests outside where the window will be, so no button is lit
    # when the first screen appears.
    xdotool mousemove 0 0
    (cd "$WORK" && exec "${PROGRAM[@]}") &
    APP_PID=$!
}

stop_program() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

wait_for_exit() {
    for _ in $(seq "$WAIT"); do
        kill -0 "$APP_PID" 2>/dev/null || { wait "$APP_PID" || fail "program exit code $?"; APP_PID=""; return 0; }
        sleep 0.1
    done
    fail "program did not end after its close button"
}

line() { sed -n "${2}p" "$1" | tr -d '\r'; }

# The first run of the player's journey, in $WORK from a fresh folder:
# help and back, the Orc button, commands Q W E with a refused digit and its
# notice, OK; heroes typed then Cancel; buildings X and units Z with OK; back
# and close. Screenshots of every screen go to $SHOTS; the fragments written
# by the start-up are copied to $1. A caller's platform_window_checks, when
# defined, is run on the main menu's window.
first_journey() {
    local startup=$1
    start_program
    MAIN=$(main_menu)
    only_visible 主菜单
    mkdir -p "$startup"
    for f in yx.dat dw.dat ml.dat jz.dat; do
        [ -f "$WORK/$f" ] || fail "$f was not written at start-up"
        cp "$WORK/$f" "$startup/"
    done
    if declare -F platform_window_checks >/dev/null; then platform_window_checks "$MAIN"; fi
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

    # Commands: Q W E, then a refused digit whose notice is shot and
    # dismissed with the keyboard, then OK.
    press "$MENU" 139 59
    EDIT=$(window 兽族命令)
    only_visible 兽族命令
    type_keys q w e
    xdotool key 5
    NOTICE=$(window "注意!")
    shot "$NOTICE" notice
    xdotool key Return
    gone "注意!"
    shot "$EDIT" commands
    press "$EDIT" 640 521
    MENU=$(window 副菜单)
    # The hidden editor's boxes take no keys: the menu ignores them.
    keys_do_nothing Escape 5 q

    edit 139 139 兽族英雄 heroes cancel k k
    keys_do_nothing Escape 7
    edit 139 227 兽族建筑 buildings ok x
    edit 139 307 兽族单位 units ok z

    # Back to the main menu, where keys do nothing either, and close.
    press "$MENU" 520 353
    MAIN=$(window 主菜单)
    only_visible 主菜单
    keys_do_nothing Escape 3 w
    press "$MAIN" 471 24
    HELP=$(window 帮助)
    keys_do_nothing Escape 4
    press "$HELP" 383 16
    MAIN=$(window 主菜单)
    press "$MAIN" 495 24
    wait_for_exit
}

# Every race in one run, in the fresh folder $WORK: for the Human, the
# Undead and the Night Elf, the race button, its menu, 移动 typed as Q on its
# commands (Q again on the later races, which show it already) and every
# editor confirmed as shown; the neutral buildings' button in the title's
# band, their menu and each of their four editors confirmed as shown; then
# the Orc's commands confirmed as shown, back and close. Screenshots of each
# menu and editor go to $SHOTS.
races_journey() {
    local race x menu title
    start_program
    MAIN=$(main_menu)
    for race in 人族:323:人族菜单:human 不死族:195:不死族菜单:undead 暗夜精灵:451:暗夜精灵菜单:nightelf; do
        IFS=: read -r title x menu name <<<"$race"
        press "$MAIN" "$x" 331
        MENU_NAME=$menu
        MENU=$(window "$menu")
        only_visible "$menu"
        shot "$MENU" "$name-menu"
        edit 139 59 "${title}命令" "$name-commands" ok q
        keys_do_nothing Escape 6
        edit 139 139 "${title}英雄" "$name-heroes" ok
        edit 139 227 "${title}建筑" "$name-buildings" ok
        edit 139 307 "${title}单位" "$name-units" ok
        press "$MENU" 520 353
        MAIN=$(window 主菜单)
        only_visible 主菜单
    done
    press "$MAIN" 323 258
    MENU_NAME=中立菜单
    MENU=$(window 中立菜单)
    only_visible 中立菜单
    shot "$MENU" neutral-menu
    edit 139 59 中立物品 neutral-items ok
    keys_do_nothing Escape 6
    edit 139 139 中立英雄 neutral-heroes ok
    edit 139 227 中立建筑 neutral-buildings ok
    edit 139 307 中立单位 neutral-units ok
    press "$MENU" 520 353
    MAIN=$(window 主菜单)
    only_visible 主菜单
    MENU_NAME=副菜单
    press "$MAIN" 67 331
    MENU=$(window 副菜单)
    # The Orc's commands show the Q typed on the other races' screens: its
    # OK as shown keeps it.
    edit 139 59 兽族命令 orc-commands-after-races ok
    press "$MENU" 520 353
    MAIN=$(window 主菜单)
    press "$MAIN" 495 24
    wait_for_exit
    unset MENU_NAME
}

# After races_journey: every key line of the four races' and the neutral
# buildings' cards, every shop's items too, with the Chinese game's letters
# and 移动 on Q, each section once (tests/display/race-key-lines.txt).
RACE_KEY_LINES="$(dirname "${BASH_SOURCE[0]}")/race-key-lines.txt"

# CustomKeys.txt in $WORK holds every line of the fixture $1 (lines
# "<race> [<section>] <key>=<letters>"), and each section once.
check_key_lines_of() {
    local keys=$WORK/CustomKeys.txt missing twice
    [ -f "$keys" ] || fail "CustomKeys.txt was not written"
    twice=$(tr -d '\r' <"$keys" | grep '^\[' | sort | uniq -d)
    [ -z "$twice" ] || fail "sections written twice: $twice"
    missing=$(awk '
        NR == FNR { sub(/\r$/, ""); if (/^\[/) section = $0; else have[section " " $0] = 1; next }
        /^#/ || NF == 0 { next }
        { line = $2 " " $3; if (!(line in have)) print $0 }' "$keys" "$1")
    [ -z "$missing" ] || fail "CustomKeys.txt lacks ($(basename "$1")): $(head -n 5 <<<"$missing")"
}

check_race_key_lines() {
    local keys=$WORK/CustomKeys.txt
    check_key_lines_of "$RACE_KEY_LINES"
    [ "$(grep -c '^\[CmdMove\]' "$keys")" -eq 1 ] && grep -q $'^Hotkey=Q\r$' "$keys" || fail "[CmdMove] is not Q once"
    [ "$(line "$WORK/mlchange.dat" 1)" = Q ] || fail "the Orc's commands did not show Q"
    local fragments
    fragments=$(find "$WORK" -maxdepth 1 -name '*.dat' ! -name '*change.dat')
    [ -z "$fragments" ] || fail "fragments left at exit: $fragments"
}

# The second run in the same folder, after CustomKeys.txt was removed: it
# must start from the saved letters. Commands box 0 becomes A, then OK and
# close.
second_journey() {
    start_program
    MAIN=$(main_menu)
    [ "$(line "$WORK/ml.dat" 2)" = "Hotkey=Q" ] || fail "the second start did not load mlchange.dat"
    press "$MAIN" 67 331
    MENU=$(window 副菜单)
    edit 139 59 兽族命令 - ok a # replaces box 0's Q, which activation selected
    press "$MENU" 520 353
    MAIN=$(window 主菜单)
    press "$MAIN" 495 24
    wait_for_exit
}

# A player's own CustomKeys.txt for all four races, tests/display/
# players-CustomKeys.txt, in the fresh folder $WORK: the units editor starts
# from its Orc letters; box 0 (净化, Purge) becomes J, then OK, back and close.
PLAYERS_FILE="$(dirname "${BASH_SOURCE[0]}")/players-CustomKeys.txt"
# The fixture's units letters, box 0 first, and the same after the journey.
PLAYERS_UNITS=FGVZXCRTQNYUHJKLIOPASDWE
PLAYERS_UNITS_AFTER=JGVZXCRTQNYUHJKLIOPASDWE

# The fixture with Wind Walk's key (Q) turned to 512, which no box can show,
# as another tool might leave it: the box shows the game's W, the exit writes
# it there, and so first backs the file up. Its learn key, Q, is the
# player's own and stays.
players_file_unshowable() {
    awk -v RS='\r\n' -v ORS='\r\n' '
        walk && /^Hotkey=/ { print "Hotkey=512"; walk = 0; next }
        /^\[/ { walk = ($0 == "[AOwk]") }
        { print }' "$PLAYERS_FILE" >"$1"
}
# What that exit writes for Wind Walk's key.
PLAYERS_UNSHOWABLE_WALK=W

# The fixture as Notepad saves "Unicode": UTF-16 little-endian after its
# byte order mark. The program reads it as text and writes it as UTF-8, the
# original backed up first.
players_file_utf16() {
    { printf '\377\376' && iconv -f UTF-8 -t UTF-16LE "$PLAYERS_FILE"; } >"$1"
}

# players_file_journey [<file to start from> [backup [<shot name>]]]: with
# "backup", the exit's message naming the backup is shot (as backup-notice,
# or the name given) and dismissed.
players_file_journey() {
    local start=${1:-$PLAYERS_FILE} expect=${2:-} notice=${3:-backup-notice}
    cp "$start" "$WORK/CustomKeys.txt"
    start_program
    MAIN=$(main_menu)
    [ "$(line "$WORK/dw.dat" 2)" = "Hotkey=F" ] || fail "start-up did not take the units' letters from CustomKeys.txt"
    press "$MAIN" 67 331
    MENU=$(window 副菜单)
    edit 139 307 兽族单位 units-players-file ok j
    press "$MENU" 520 353
    MAIN=$(window 主菜单)
    press "$MAIN" 495 24
    if [ "$expect" = backup ]; then
        NOTICE=$(window Varnok)
        shot "$NOTICE" "$notice"
        xdotool key Return
    fi
    wait_for_exit
}

# After players_file_journey: the boxes held the file's letters (OK saved
# them), and every line of the fixture but Purge's two (and, when given,
# Wind Walk's key, to that letter) is byte for byte as it was. With a file to
# compare, exactly one backup holds its bytes; without, nothing needed a
# backup.
check_players_file() {
    local backup_of=${1:-} walk=${2:-} saved expected backups wrong
    saved=$(tr -d '\r\n' <"$WORK/dwchange.dat")
    [ "$saved" = "$PLAYERS_UNITS_AFTER" ] || fail "the units editor held $saved, not the file's letters"
    expected=$(mktemp)
    # Purge's lines follow [Aprg] and [apg2]; only they change, to J.
    awk -v RS='\r\n' -v ORS='\r\n' -v walkKey="$walk" '
        purge { print "Hotkey=J"; purge = 0; next }
        walk && walkKey != "" && /^Hotkey=/ { print "Hotkey=" walkKey; walk = 0; next }
        tolower($0) == "[aprg]" || tolower($0) == "[apg2]" { purge = 1 }
        /^\[/ { walk = ($0 == "[AOwk]") }
        { print }' "$PLAYERS_FILE" >"$expected"
    # The tooltips of the keys not the game's are added, in the English
    # game's words, as the file's own tooltips are English.
    cmp -s "$expected" <(without_added_tooltips "$WORK/CustomKeys.txt" "$PLAYERS_FILE") || {
        diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$WORK/CustomKeys.txt") >&2 || true
        rm -f "$expected"
        fail "CustomKeys.txt changed beyond Purge's two lines and the tooltips"
    }
    rm -f "$expected"
    tr -d '\r' <"$WORK/CustomKeys.txt" | grep -A2 -x '\[apg2\]' | grep -qxF 'Tip=Purge (|cffffcc00J|r)' ||
        fail "Purge's tooltip is not the English game's naming J"
    wrong=$(tooltips_not_naming_their_keys "$WORK/CustomKeys.txt" "$PLAYERS_FILE")
    [ -z "$wrong" ] || fail "tooltips that do not name their key: $(head -n 3 <<<"$wrong")"
    backups=$(find "$WORK" -maxdepth 1 -name 'CustomKeys.backup-*')
    if [ -z "$backup_of" ]; then
        [ -z "$backups" ] || fail "a backup was made: $backups"
    else
        [ "$(wc -l <<<"$backups")" -eq 1 ] && [ -n "$backups" ] || fail "not one backup: $backups"
        cmp -s "$backup_of" "$backups" || fail "the backup does not hold the old file's bytes"
    fi
}

# The fixture in $WORK with its write permission taken away, which is also
# how Wine shows a file's read-only attribute to Windows programs. The units
# editor starts from its letters; after one change the exit cannot write the
# file and says so with retry and quit; Escape quits without writing.
read_only_journey() {
    cp "$PLAYERS_FILE" "$WORK/CustomKeys.txt"
    chmod a-w "$WORK/CustomKeys.txt"
    start_program
    MAIN=$(main_menu)
    [ "$(line "$WORK/dw.dat" 2)" = "Hotkey=F" ] || fail "start-up did not take the units' letters from the read-only CustomKeys.txt"
    press "$MAIN" 67 331
    MENU=$(window 副菜单)
    edit 139 307 兽族单位 - ok j
    press "$MENU" 520 353
    MAIN=$(window 主菜单)
    press "$MAIN" 495 24
    NOTICE=$(window Varnok)
    shot "$NOTICE" read-only-notice
    xdotool key Escape
    wait_for_exit
}

# After read_only_journey: the file byte for byte and mode as it was, no
# backup, the confirmed letters kept in dwchange.dat and the fragments left.
check_read_only_file() {
    local saved
    cmp -s "$PLAYERS_FILE" "$WORK/CustomKeys.txt" || fail "the read-only CustomKeys.txt was changed"
    [ "$(stat -c %a "$WORK/CustomKeys.txt")" = 444 ] || fail "CustomKeys.txt is now mode $(stat -c %a "$WORK/CustomKeys.txt")"
    [ -z "$(find "$WORK" -maxdepth 1 -name 'CustomKeys.backup-*')" ] || fail "a backup was made of the read-only file"
    saved=$(tr -d '\r\n' <"$WORK/dwchange.dat")
    [ "$saved" = "$PLAYERS_UNITS_AFTER" ] || fail "the confirmed letters were not kept: $saved"
    [ -f "$WORK/dw.dat" ] || fail "the fragments were deleted though CustomKeys.txt was not written"
}

# A game of patch 1.30 or later below $1: <root>/.build.info, and the program
# started in <root>/_retail_/x86_64, beside the game's executable. Sets WORK.
newer_install() {
    mkdir -p "$1/_retail_/x86_64"
    : >"$1/.build.info"
    WORK="$1/_retail_/x86_64"
}

# The game of newer_install reads CustomKeys.txt from the documents folder $1,
# which holds the player's file with one line changed by another tool
# (players_file_unshowable). 移动 on the Orc's commands becomes V, then OK,
# back and close; the exit's one message (where the file went, and the
# backup) is shot and dismissed.
documents_journey() {
    local keys="$1/Warcraft III/CustomKeyBindings"
    mkdir -p "$keys"
    players_file_unshowable "$keys/CustomKeys.txt"
    start_program
    MAIN=$(main_menu)
    [ "$(line "$WORK/ml.dat" 2)" = "Hotkey=M" ] || fail "start-up did not take 移动 from the documents folder's CustomKeys.txt"
    press "$MAIN" 67 331
    MENU=$(window 副菜单)
    edit 139 59 兽族命令 - ok v
    press "$MENU" 520 353
    MAIN=$(window 主菜单)
    press "$MAIN" 495 24
    NOTICE=$(window Varnok)
    shot "$NOTICE" documents-notice
    xdotool key Return
    wait_for_exit
}

# After documents_journey in the documents folder $1: 移动 is V there, every
# other line of the player's file is kept (the one another tool changed
# given the letter its box showed), an exact copy of the old file sits beside
# it, and the game's folder holds the saved choices but no CustomKeys.txt.
check_documents_file() {
    local folder="$1/Warcraft III/CustomKeyBindings" expected old backups found wrong
    expected=$(mktemp)
    old=$(mktemp)
    awk -v RS='\r\n' -v ORS='\r\n' -v walkKey="$PLAYERS_UNSHOWABLE_WALK" '
        move && /^Hotkey=/ { print "Hotkey=V"; move = 0; next }
        walk && /^Hotkey=/ { print "Hotkey=" walkKey; walk = 0; next }
        /^\[/ { move = ($0 == "[CmdMove]"); walk = ($0 == "[AOwk]") }
        { print }' "$PLAYERS_FILE" >"$expected"
    players_file_unshowable "$old"
    if ! cmp -s "$expected" <(without_added_tooltips "$folder/CustomKeys.txt" "$PLAYERS_FILE"); then
        diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$folder/CustomKeys.txt") >&2 || true
        rm -f "$expected" "$old"
        fail "the documents folder's CustomKeys.txt changed beyond 移动 and the other tool's line"
    fi
    backups=$(find "$folder" -maxdepth 1 -name 'CustomKeys.backup-*')
    [ -n "$backups" ] && [ "$(wc -l <<<"$backups")" -eq 1 ] || fail "not one backup beside it: $backups"
    cmp -s "$old" "$backups" || fail "the backup does not hold the old file's bytes"
    rm -f "$expected" "$old"
    wrong=$(tooltips_not_naming_their_keys "$folder/CustomKeys.txt" "$PLAYERS_FILE")
    [ -z "$wrong" ] || fail "tooltips that do not name their key: $(head -n 3 <<<"$wrong")"
    [ "$(line "$WORK/mlchange.dat" 1)" = V ] || fail "mlchange.dat holds $(line "$WORK/mlchange.dat" 1), not V"
    found=$(find "$WORK/../.." -name 'CustomKeys*')
    [ -z "$found" ] || fail "CustomKeys files in the game's folder: $found"
}

# 网格 on the main menu, Return takes QWERTY, Return answers the summary, and
# the close button writes CustomKeys.txt.
grid_journey() {
    start_program
    MAIN=$(main_menu)
    press "$MAIN" 451 258
    GRID=$(window 网格)
    # The pointer rests on 网格 QWERTY, the choice lit when the screen opens:
    # without a window manager (the Wine test's display) the keys go to the
    # window under the pointer, and the main menu's plate lies outside the
    # smaller screen.
    area "$GRID"
    xdotool mousemove $((AREA_X + 124)) $((AREA_Y + 100))
    shot "$GRID" grid
    xdotool key Return
    NOTICE=$(window Varnok)
    shot "$NOTICE" grid-summary
    xdotool key Return
    MAIN=$(window 主菜单)
    press "$MAIN" 495 24
    wait_for_exit
}

# After grid_journey: every key line with a place carries its place's key
# (tests/display/grid-key-lines.txt), each section once; and, where the
# checker is given (GAME_READING_CHECK), the file as the game reads it has
# every button of every card on its place's key and no two buttons that
# show together at one place or on one key.
GRID_KEY_LINES="$(dirname "${BASH_SOURCE[0]}")/grid-key-lines.txt"
check_grid_key_lines() {
    check_key_lines_of "$GRID_KEY_LINES"
    [ -f "$WORK/varnok-undo.dat" ] || fail "网格 kept no letters to undo"
    if [ -n "${GAME_READING_CHECK:-}" ]; then
        local faults
        faults=$("$GAME_READING_CHECK" "$WORK/CustomKeys.txt" qwerty) ||
            fail "CustomKeys.txt as the game reads it is no grid: $(head -n 5 <<<"$faults")"
    fi
}

# The tooltip lines of CustomKeys.txt $1 that do not name, level by level,
# the letter their key line gives (Tip= and a hero's Revivetip= and
# Awakentip= Hotkey=, Untip= Unhotkey=, Researchtip= Researchhotkey=; a key
# line of one letter names it in every level), but for lines of $2, the file
# as the player had it: their own, which the program did not touch.
tooltips_not_naming_their_keys() {
    tr -d '\r' <"$1" | LC_ALL=C awk -v original="${2:-}" '
        BEGIN { named["tip"] = "hotkey"; named["untip"] = "unhotkey"
                named["researchtip"] = "researchhotkey"; named["revivetip"] = "hotkey"
                named["awakentip"] = "hotkey"
                if (original != "") while ((getline kept < original) > 0) { sub(/\r$/, "", kept); theirs[kept] = 1 } }
        { lines[NR] = $0 }
        /^\[/ { section = tolower($0); next }
        { key = tolower(substr($0, 1, index($0, "=") - 1)); value = substr($0, index($0, "=") + 1)
          if (key ~ /hotkey$/ && !((section, key) in keys)) keys[section, key] = toupper(value) }
        END {
            for (n = 1; n <= NR; ++n) {
                if (lines[n] ~ /^\[/) { section = tolower(lines[n]); continue }
                key = tolower(substr(lines[n], 1, index(lines[n], "=") - 1))
                if (!(key in named) || lines[n] in theirs) continue
                places = split(keys[section, named[key]], letter, ",")
                value = substr(lines[n], index(lines[n], "=") + 1)
                level = 1; quoted = 0; text = ""
                for (i = 1; i <= length(value) + 1; ++i) {
                    c = substr(value, i, 1)
                    if (c == "\"") quoted = !quoted
                    if (i <= length(value) && (c != "," || quoted)) { text = text c; continue }
                    found = ""
                    while (match(text, /\|cffffcc00[A-Za-z]\|r/)) {
                        found = found toupper(substr(text, RSTART + 10, 1))
                        text = substr(text, RSTART + RLENGTH)
                    }
                    want = letter[places == 1 ? 1 : level]
                    if (found != want) print section " " lines[n] " (level " level ": " want ")"
                    ++level; text = ""
                }
            }
        }'
}

# CustomKeys.txt $1 without the tooltip lines the exit added, those that are
# no lines of $2, the file as the player had it.
without_added_tooltips() {
    awk -v RS='\r\n' -v ORS='\r\n' '
        NR == FNR { theirs[$0] = 1; next }
        tolower($0) ~ /^(tip|untip|researchtip|revivetip|awakentip)=/ && !($0 in theirs) { next }
        { print }' "$2" "$1"
}

# After grid_journey: every tooltip line names its key's letters, and every
# tooltip of tests/display/grid-tooltip-lines.txt is there.
GRID_TOOLTIP_LINES="$(dirname "${BASH_SOURCE[0]}")/grid-tooltip-lines.txt"
check_grid_tooltips() {
    local keys=$WORK/CustomKeys.txt wrong missing count
    count=$(tr -d '\r' <"$keys" | grep -Eic '^(tip|untip|researchtip|revivetip|awakentip)=')
    [ "$count" -ge "$(grep -vc '^#' "$GRID_TOOLTIP_LINES")" ] || fail "only $count tooltip lines"
    wrong=$(tooltips_not_naming_their_keys "$keys")
    [ -z "$wrong" ] || fail "tooltips that do not name their key: $(head -n 3 <<<"$wrong")"
    missing=$(awk '
        NR == FNR { sub(/\r$/, ""); if (/^\[/) section = $0; else have[section " " tolower(substr($0, 1, index($0, "=") - 1))] = 1; next }
        /^#/ || NF == 0 { next }
        { if (!(($2 " " tolower($3)) in have)) print $0 }' "$keys" "$GRID_TOOLTIP_LINES")
    [ -z "$missing" ] || fail "CustomKeys.txt lacks tooltips: $(head -n 5 <<<"$missing")"
}
