#!/usr/bin/env bash
# Builds Kvintra for the browser with Debian's emscripten (preset web, into build-web/): the
# calculation, the window's rules and its view over the DOM in one WebAssembly module, and
#   build-web/site/                      the static site (serve the folder as it is)
#   build-web/Kvintra-<version>-web.zip  the same files, zipped
# with the tests, which run under Node and in Debian's headless Chromium. The browser tests'
# behaviour driver is a native program, built here in the Linux build (build/).
# Installs what it needs from Debian first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh emscripten node-acorn googletest fonttools python3-brotli librsvg2-bin \
    chromium chromium-driver python3-selenium
# emscripten's JavaScript optimiser finds acorn only here.
export NODE_PATH=/usr/share/nodejs
bash scripts/build.sh web
cmake --preset debug >/dev/null
cmake --build build --target web_behaviour_tests
ls "$PWD"/build-web/Kvintra-*-web.zip
