#!/bin/sh
# Installs the Debian packages that building, running and testing need,
# and only when one of them is missing, so repeated runs stay fast. Packages
# named on the command line are installed too (tools/windows.sh adds its own).
set -eu

PACKAGES="cmake g++ ninja-build pkg-config qt6-base-dev libxcb1-dev libgl-dev libgif-dev \
fonts-noto-cjk qt6-translations-l10n xvfb xdotool x11-utils imagemagick $*"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
