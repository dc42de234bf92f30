#!/usr/bin/env bash
# Cross-builds Kvintra for 64-bit Windows with MinGW-w64 (preset windows, into
# build-windows/), with its tests, and makes the installer and the portable zip:
#   build-windows/Kvintra-<version>-setup.exe   installs to Program Files\Kvintra
#   build-windows/Kvintra-<version>-win64.zip   Kvintra.exe alone
# Installs what it needs from Debian first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh g++-mingw-w64-x86-64 googletest wine wine64 nsis
bash scripts/build.sh windows
cmake --build build-windows --target windows_packages
ls "$PWD"/build-windows/Kvintra-*-setup.exe "$PWD"/build-windows/Kvintra-*-win64.zip
