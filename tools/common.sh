# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of run.sh and test.sh: install what is missing, configure and build.
# shellcheck shell=bash

# What the game needs to build, run and test (the end-to-end tests use a window manager, a tray
# host, a sound server, a local web server and a sandbox, bubblewrap; the Linguist tools make the
# translations, and Qt's own translations say its standard buttons in the player's language; SDL
# builds the gamepad module and makes the tests' virtual pads).
STAKKO_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-svg-dev libbenchmark-dev
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n libx11-dev libsdl2-dev
    xvfb xauth x11-utils xdotool imagemagick fonts-wine fonts-dejavu-core
    openbox trayer pulseaudio pulseaudio-utils sox python3
    qt6-wayland dbus xfce4-panel sway xwayland waybar wtype grim bubblewrap)
# What CI needs besides: the fuzzing compiler and the package tools and checkers (devscripts for
# hardening-check).
STAKKO_CI_PACKAGES=(clang libclang-rt-14-dev dpkg-dev file lintian devscripts desktop-file-utils
    appstream strace)

stakko_root() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }

# Points the session and the settings at folders under $1 (a private runtime folder and a
# settings folder), so that a run touches none of the player's own.
stakko_scratch_xdg() {
    mkdir -m 700 "$1/runtime"
    export XDG_RUNTIME_DIR="$1/runtime" XDG_CONFIG_HOME="$1/config"
}

# Installs the Debian packages the game needs to build, run and test, when any is missing.
stakko_install_packages() {
    local missing=() p
    for p in "${STAKKO_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Run as root, then try again:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures and builds into $STAKKO_BUILD_DIR (default build/), with extra CMake arguments
# from $STAKKO_CMAKE_ARGS.
stakko_build() {
    local root build
    root=$(stakko_root)
    build=${STAKKO_BUILD_DIR:-$root/build}
    # shellcheck disable=SC2086
    cmake -S "$root" -B "$build" -G Ninja ${STAKKO_CMAKE_ARGS:-} >/dev/null
    cmake --build "$build" -j "$(nproc)"
}
