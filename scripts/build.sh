#!/usr/bin/env bash
# Configures and builds into a folder (default: build). Further arguments go to CMake.
#   scripts/build.sh [BUILD_DIR] [-DOPTION=VALUE ...]
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build}
shift || true
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B "$dir" -G Ninja -DKVINTRA_WERROR="$werror" "$@" >/dev/null
cmake --build "$dir"
