#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test Kvintra, and generates
# the locales the tests run under (a new machine has the locales package but no locale made:
# the C library would fall back to "." without a word). Only what is missing is installed or
# generated; nothing happens when all is present.
#   scripts/setup.sh [GROUP | PACKAGE ...]
# The desktop build's packages always; a group adds a stage's (lint, windows, web, fuzz; all
# is every one), any other word is one more package. Every stage's script asks for its own
# group, so it runs alone; CI and the test command ask for all at once, in one install.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev nlohmann-json3-dev
    # the window tests switch on Qt's accessibility as a screen reader would
    qt6-base-private-dev
    # the window's face: a Tahoma-compatible font
    fonts-wine
    # real-window tests and screenshots (python3-xlib: a window's drawing, as X reports it)
    xvfb xauth openbox xdotool x11-utils imagemagick python3-xlib
    # reading the real window as a screen reader does (AT-SPI over D-Bus)
    dbus-daemon at-spi2-core python3-pyatspi
    # install and package checks, the package as Debian checks it, its manual pages shown
    desktop-file-utils appstream dpkg-dev lintian man-db
    # the spreadsheet round trip: LibreOffice Calc saves the sheets and opens the answers
    libreoffice-calc
    # the tests' Swedish and American locales (WebKitGTK, too, takes its language from them)
    locales
)
words=("$@")
[[ " ${words[*]} " == *" all "* ]] && words+=(lint windows web fuzz)
for word in "${words[@]}"; do
    case $word in
        all) ;;
        lint) packages+=(clang-format shellcheck python3-pyflakes nodejs node-css-tree) ;;
        windows) packages+=(g++-mingw-w64-x86-64 googletest wine wine64 nsis) ;;
        web)
            packages+=(emscripten node-acorn googletest fonttools python3-brotli librsvg2-bin
                chromium chromium-driver python3-selenium python3-pil firefox-esr python3-websocket
                webkit2gtk-driver)
            # npm comes with the machine's Node.js; Debian's where there is none.
            command -v npm >/dev/null || packages+=(npm)
            ;;
        fuzz) packages+=(clang libclang-rt-14-dev) ;;
        *) packages+=("$word") ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    started=$SECONDS
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q "${missing[@]}"
    echo "setup: ${#missing[@]} packages and what they need installed in $((SECONDS - started)) s"
fi
bash "$(dirname "$0")/locales.sh" sv_SE.UTF-8 en_US.UTF-8
