#!/usr/bin/env bash
# Builds every file of a release from the commit checked out, into one folder with their
# SHA-256 sums: Kvintra.exe and kvintra-calc.exe, the Windows installer and zip, the web site's zip and the Debian
# package. Built again from the same commit, anywhere, by anyone, they are the same bytes
# (SHA256SUMS is the same); the build's time is the commit's.
#   scripts/release.sh [FOLDER]   (default: release/)
# Installs what it needs from Debian first.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-release}")

bash scripts/setup.sh g++-mingw-w64-x86-64 nsis emscripten node-acorn fonttools \
    python3-brotli librsvg2-bin
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
# Every file written with the same permissions, whatever the caller's umask (the Debian
# package's members keep them).
umask 022
export NODE_PATH=/usr/share/nodejs  # emscripten's JavaScript optimiser finds acorn only here
work=$PWD/build-release-files
rm -rf "$work" "$out"
mkdir -p "$out"

build() {  # PRESET FOLDER TARGET [CMAKE OPTIONS]
    local preset=$1 folder=$2 target=$3
    shift 3
    cmake --preset "$preset" -B "$work/$folder" -DKVINTRA_BUILD_TESTS=OFF \
        -DKVINTRA_BUILD_BENCH=OFF "$@" >/dev/null
    cmake --build "$work/$folder" --target "$target" >/dev/null
}
build release linux all
(cd "$work/linux" && cpack -G DEB >/dev/null)
build windows windows windows_packages
build web web web_site

version=$(sed -n 's/^project(Kvintra VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
cp "$work"/linux/kvintra_*.deb "$work/windows/src/win32/Kvintra.exe" \
    "$work/windows/src/cli/kvintra-calc.exe" \
    "$work/windows/Kvintra-$version-setup.exe" "$work/windows/Kvintra-$version-win64.zip" \
    "$work/web/Kvintra-$version-web.zip" "$out"
(cd "$out" && sha256sum -- * >SHA256SUMS)
rm -rf "$work"
cat "$out/SHA256SUMS"
