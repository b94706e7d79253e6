#!/bin/bash
# Passes when a screenshot of a message shows real glyphs for its Chinese
# text: at least <min> glyph-sized marks, no one shape repeated three times.
# A font without Chinese draws every character as the same empty box (or
# nothing at all), which fails both ways; "请填入英文字母" and "确定" repeat
# no character.
#
# usage: check_glyphs.sh <picture> [min, default 7]
set -euo pipefail

picture=$1
min=${2:-7}

# Dark ink on a light ground, as 0/1 cells (plain PBM: 1 is black).
convert "$picture" -colorspace Gray -threshold 50% -compress none pbm:- | awk -v min="$min" '
    NR == 1 { next }
    NR == 2 && NF == 2 { w = $1; h = $2; next }
    { for (i = 1; i <= NF; i++) { g[n % w, int(n / w)] = $i + 0; n++ } }
    END {
        # Long straight runs are frames and rules, not strokes of a glyph.
        for (y = 0; y < h; y++) for (x = 0; x < w; x++) keep[x, y] = g[x, y]
        for (y = 0; y < h; y++) {
            run = 0
            for (x = 0; x <= w; x++) {
                if (x < w && g[x, y] == 1) { run++; continue }
                if (run > 24) for (k = x - run; k < x; k++) keep[k, y] = 0
                run = 0
            }
        }
        for (x = 0; x < w; x++) {
            run = 0
            for (y = 0; y <= h; y++) {
                if (y < h && g[x, y] == 1) { run++; continue }
                if (run > 24) for (k = y - run; k < y; k++) keep[x, k] = 0
                run = 0
            }
        }
        # Bands of rows with ink; in each, runs of columns with ink are marks.
        marks = 0; worst = 0
        y = 0
        while (y < h) {
            ink = 0
            for (x = 0; x < w; x++) if (keep[x, y]) { ink = 1; break }
            if (!ink) { y++; continue }
            top = y
            while (y < h) {
                ink = 0
                for (x = 0; x < w; x++) if (keep[x, y]) { ink = 1; break }
                if (!ink) break
                y++
            }
            bottom = y
            x = 0
            while (x < w) {
                col = 0
                for (r = top; r < bottom; r++) if (keep[x, r]) { col = 1; break }
                if (!col) { x++; continue }
                left = x
                while (x < w) {
                    col = 0
                    for (r = top; r < bottom; r++) if (keep[x, r]) { col = 1; break }
                    if (!col) break
                    x++
                }
                # Glyph-sized marks only: dots, specks and strays do not count.
                if (x - left < 5 || bottom - top < 7) continue
                shape = ""
                for (r = top; r < bottom; r++) {
                    for (c = left; c < x; c++) shape = shape keep[c, r]
                    shape = shape "/"
                }
                marks++
                if (++seen[shape] > worst) worst = seen[shape]
            }
        }
        printf "%d glyph-sized marks, a shape at most %d times\n", marks, worst
        exit !(marks >= min && worst < 3)
    }'
