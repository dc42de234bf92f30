#!/usr/bin/env bash
# Cross-builds Kvintra for 64-bit Windows with MinGW-w64 (preset windows, into
# build-windows/), with its tests, and makes the installer and the portable zip:
#   build-windows/Kvintra-<version>-setup.exe   installs to Program Files\Kvintra
#   build-windows/Kvintra-<version>-win64.zip   Kvintra.exe alone
# Installs what it needs from Debian first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh windows
# The tests' Wine prefix is made meanwhile: it takes seconds, mostly waiting for Wine.
mkdir -p build-windows
bash scripts/wine-run.sh --make-prefix build-windows/wine-prefix >/dev/null 2>&1 &
prefix=$!
bash scripts/build.sh windows
cmake --build build-windows --target windows_packages
wait "$prefix" || echo "build-windows.sh: no Wine prefix made; the tests make it" >&2
ls "$PWD"/build-windows/Kvintra-*-setup.exe "$PWD"/build-windows/Kvintra-*-win64.zip
