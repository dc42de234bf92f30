#!/usr/bin/env bash
# Builds Kvintra for the browser with Debian's emscripten (preset web, into build-web/): the
# calculation, the window's rules and its view over the DOM in one WebAssembly module, and
#   build-web/site/                      the static site (serve the folder as it is)
#   build-web/Kvintra-<version>-web.zip  the same files, zipped
# with the tests, which run under Node and in Chromium, Firefox and WebKit.
# Installs what it needs from Debian first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh web
# axe-core, whose rules the tests run in every engine, at the version the lock file pins.
npm ci --prefix tests/web --ignore-scripts --no-audit --no-fund --loglevel=error
# emscripten's JavaScript optimiser finds acorn only here.
export NODE_PATH=/usr/share/nodejs
bash scripts/build.sh web
ls "$PWD"/build-web/Kvintra-*-web.zip
