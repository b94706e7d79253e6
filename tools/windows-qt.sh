#!/bin/sh
# Builds Qt 6 for 64-bit Windows once, statically, from Debian's own qt6-base
# source, and keeps it in a cache folder outside the clone. Later runs reuse it;
# it is built again only when Debian's Qt version, the options below or the
# toolchain file change. Prints nothing on stdout but the Qt prefix.
#
#   VARNOK_QT_CACHE   cache folder (default /var/cache/varnok)
#
# Expects the packages that tools/windows.sh installs.
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)

CACHE=${VARNOK_QT_CACHE:-/var/cache/varnok}
# The host tools (moc, rcc, uic) come from Debian's Qt, so the Windows Qt must
# be the very same version.
VERSION=$(dpkg-query -W -f='${Version}' qt6-base-dev)
UPSTREAM=${VERSION%%+*}
PREFIX="$CACHE/qt6-mingw-$UPSTREAM"
STAMP="$PREFIX/varnok-qt.stamp"
TOOLCHAIN="$ROOT/cmake/mingw-w64.cmake"

# Only what the program needs: Core, Gui, Widgets, the Windows platform plugin
# and the JPEG, GIF and ICO image plugins, all linked into the executable.
# Debian's source drops the Wintab header the Windows plugin needs for tablet
# events; Qt 6.4's Windows plugin does not compile with OpenGL off, so it keeps
# its dynamic default. (Leaving out the Direct2D platform plugin would save a
# few minutes, but Qt 6.4's Windows plugin then fails to link.)
OPTIONS="-DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
-DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
-DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_MANUAL_TESTS=OFF
-DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
-DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
-DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF -DFEATURE_tabletevent=OFF
-DFEATURE_sql_sqlite=OFF -DFEATURE_openssl=OFF
-DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
-DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
-DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
-DFEATURE_gif=ON -DFEATURE_jpeg=ON -DFEATURE_ico=ON -DFEATURE_png=ON"

# Every function and datum in its own section, so the program's link can drop
# whatever it does not use.
SECTIONS="-ffunction-sections -fdata-sections"

wanted=$(printf '%s\n%s\n' "$VERSION $SECTIONS $OPTIONS" "$(cat "$TOOLCHAIN")" | sha256sum | cut -c1-64)

if [ -f "$STAMP" ] && [ "$(cat "$STAMP")" = "$wanted" ]; then
    echo "$PREFIX"
    exit 0
fi

log() { echo "windows-qt: $*" >&2; }

# apt-get source needs deb-src lines; add them beside the existing deb lines.
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    log "adding deb-src lines for Debian's sources"
    lists=/etc/apt/sources.list.d
    rm -f "$lists/varnok-deb-src.sources" "$lists/varnok-deb-src.list"
    sources=$(mktemp)
    for f in "$lists"/*.sources; do
        [ -f "$f" ] && grep -q 'debian\.org' "$f" || continue
        sed 's/^Types:.*/Types: deb-src/' "$f"
        echo
    done >"$sources"
    [ -s "$sources" ] && mv "$sources" "$lists/varnok-deb-src.sources" || rm -f "$sources"
    if [ -f /etc/apt/sources.list ] &&
        grep -E '^deb[[:space:]]' /etc/apt/sources.list | grep -q 'debian\.org'; then
        grep -E '^deb[[:space:]]' /etc/apt/sources.list | grep 'debian\.org' |
            sed 's/^deb[[:space:]]/deb-src /' >"$lists/varnok-deb-src.list"
    fi
    chmod 644 "$lists"/varnok-deb-src.* 2>/dev/null || true
    apt-get update >&2
fi

WORK="$CACHE/build-qt6-mingw-$UPSTREAM"
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK" "$PREFIX"
log "fetching qt6-base $VERSION source"
(cd "$WORK" && apt-get source --download-only "qt6-base=$VERSION" >&2 &&
    dpkg-source --no-check -x qt6-base_*.dsc src >&2)

# Qt's installed toolchain file names the toolchain it was built with, so that
# file lives with the Qt it built, not in a clone that may be gone.
cp "$TOOLCHAIN" "$PREFIX/mingw-w64.cmake"

log "configuring (about 30 s)"
started=$(date +%s)
# shellcheck disable=SC2086 # OPTIONS is a list of words
(cd "$WORK" && CFLAGS="$SECTIONS" CXXFLAGS="$SECTIONS" cmake -S src -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PREFIX/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    $OPTIONS >"$WORK/configure.log" 2>&1) || {
    tail -n 60 "$WORK/configure.log" >&2
    log "configure failed; the whole log is $WORK/configure.log"
    exit 1
}
log "building (30 to 40 minutes on two cores)"
(cd "$WORK" && cmake --build build --parallel "$(nproc)" >"$WORK/build.log" 2>&1 &&
    cmake --install build >"$WORK/install.log" 2>&1) || {
    tail -n 60 "$WORK/build.log" >&2
    log "build failed; the whole log is $WORK/build.log"
    exit 1
}
log "built in $(($(date +%s) - started)) s"

echo "$wanted" >"$STAMP"
rm -rf "$WORK"
echo "$PREFIX"
