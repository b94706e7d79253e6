#!/bin/bash
# The glyph check that the Wine test runs on its notice screenshot must tell
# real Chinese text from a font's empty boxes and from nothing at all.
set -euo pipefail
CHECK="$(dirname "$0")/check_glyphs.sh"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

font=$(fc-match -f '%{file}' 'Noto Sans CJK SC')
convert -font "$font" -pointsize 12 label:'请填入英文字母 确定' "$TMP/text.png"
boxes=()
for i in 0 1 2 3 4 5 6 7 8; do
    x=$((4 + i * 14))
    boxes+=(-draw "rectangle $x,3 $((x + 9)),15")
done
convert -size 140x20 xc:white -fill none -stroke black "${boxes[@]}" "$TMP/boxes.png"
convert -size 140x20 xc:white "$TMP/blank.png"

bash "$CHECK" "$TMP/text.png" || { echo "FAIL: real glyphs were refused"; exit 1; }
for refused in boxes blank; do
    if bash "$CHECK" "$TMP/$refused.png"; then
        echo "FAIL: $refused passed as glyphs"
        exit 1
    fi
done
echo "glyph check passed"
