#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test Kvintra.
# Only missing packages are installed; nothing happens when all are present.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev nlohmann-json3-dev
    # the window tests switch on Qt's accessibility as a screen reader would
    qt6-base-private-dev
    # the window's face: a Tahoma-compatible font
    fonts-wine
    # real-window tests and screenshots
    xvfb xauth openbox xdotool x11-utils imagemagick
    # reading the real window as a screen reader does (AT-SPI over D-Bus)
    dbus-daemon at-spi2-core python3-pyatspi
    # install and package checks
    desktop-file-utils appstream dpkg-dev
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q "${missing[@]}"
