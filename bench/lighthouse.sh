#!/usr/bin/env bash
# Lighthouse's four scores for the built site on a phone and on a desktop, with its paint
# figures and the requests that counted toward them (bench/lighthouse.py), RUNS runs each
# (default 3). Lighthouse 12.2.3, pinned, is installed from npm into build-web/lighthouse
# and drives Debian's Chromium.
#   bench/lighthouse.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
bash scripts/build-web.sh >/dev/null
tools=build-web/lighthouse
if [ ! -x "$tools/node_modules/.bin/lighthouse" ]; then
    mkdir -p "$tools"
    npm install --prefix "$tools" --save-exact --no-audit --no-fund lighthouse@12.2.3 >/dev/null
fi
/usr/bin/python3 bench/lighthouse.py build-web/site "$tools/node_modules/.bin/lighthouse" "$runs"
