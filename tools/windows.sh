#!/bin/sh
# Builds the Windows program on Debian 12 (as root) and tests it under Wine:
#  1. installs what is missing from Debian (mingw-w64, Wine, Xvfb, ...);
#  2. builds a static Qt for Windows once, kept in /var/cache/varnok
#     (VARNOK_QT_CACHE), by tools/windows-qt.sh;
#  3. cross-builds varnok.exe into build-windows/ and packs
#     build-windows/varnok-<version>-win64.zip with a short Chinese text;
#  4. runs the Wine tests, which compare it with the Linux build in build/.
# Set VARNOK_WINDOWS_TESTS=OFF to build and pack without testing.
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD="$ROOT/build-windows"
started=$(date +%s)
step() { echo "== windows: $* ($(($(date +%s) - started)) s)"; }

step "packages"
sh tools/setup-debian.sh g++-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev \
    qt6-base-dev-tools wine wine64 fonts-wine

step "static Qt for Windows"
QT=$(sh tools/windows-qt.sh)

step "varnok.exe"
cmake -S . -B "$BUILD" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$QT/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF -DVARNOK_BENCH=OFF -DVARNOK_WERROR=ON
cmake --build "$BUILD"

# The players' package: the program and a short text in Chinese (UTF-8 with a
# byte order mark and CR LF, so Notepad shows it right).
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
PACK="$BUILD/package"
rm -rf "$PACK" && mkdir -p "$PACK"
cp "$BUILD/varnok.exe" "$PACK/"
{ printf '\357\273\277' && sed 's/$/\r/' packaging/readme-zh.txt; } >"$PACK/readme.txt"
ZIP="$BUILD/varnok-$VERSION-win64.zip"
rm -f "$ZIP"
(cd "$PACK" && cmake -E tar cf "$ZIP" --format=zip varnok.exe readme.txt)
[ "$(cd "$PACK" && cmake -E tar tf "$ZIP" | sort | tr '\n' ' ')" = "readme.txt varnok.exe " ] ||
    { echo "windows: $ZIP does not hold varnok.exe and readme.txt" >&2; exit 1; }
echo "varnok.exe: $(stat -c %s "$BUILD/varnok.exe") bytes; $(basename "$ZIP"): $(stat -c %s "$ZIP") bytes"

if [ "${VARNOK_WINDOWS_TESTS:-ON}" = OFF ]; then
    step "done, not tested"
    exit 0
fi

step "the Linux build to compare with"
cmake -S . -B build -G Ninja
cmake --build build --target varnok

step "Wine tests"
bash tests/windows/wine_test.sh "$BUILD/varnok.exe" build/varnok "$BUILD/screenshots"
step "done"
