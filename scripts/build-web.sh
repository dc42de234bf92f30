#!/usr/bin/env bash
# Builds Kvintra's calculation and the window's rules for WebAssembly with Debian's
# emscripten (preset web, into build-web/), with their tests, which run under Node.
# Installs what it needs from Debian first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh emscripten node-acorn googletest
# emscripten's JavaScript optimiser finds acorn only here.
export NODE_PATH=/usr/share/nodejs
bash scripts/build.sh web
