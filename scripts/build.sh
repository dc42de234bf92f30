#!/usr/bin/env bash
# Configures and builds one of the presets in CMakePresets.json (default: debug, into build/).
# Further arguments go to CMake's configure step.
#   scripts/build.sh [PRESET] [-DOPTION=VALUE ...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-debug}
shift || true
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake --preset "$preset" -DKVINTRA_WERROR="$werror" "$@" >/dev/null
cmake --build --preset "$preset"
