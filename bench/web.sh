#!/usr/bin/env bash
# Figures of the browser build: the site's files raw and gzip-compressed; in headless
# Chromium, the time from navigation until the first calculation can run and until the
# first paint, on the local network and on a phone's (slow 4G; its files gzip-compressed, as
# most hosts send them, and as they are), beside the floor (a bare
# page that loads the calculation alone as a module and runs it once; RUNS alternating runs
# each, default 20), one click in the page, and the calculation alone; the same calculation
# natively and under Node.
#   bench/web.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}

bash scripts/build-web.sh >/dev/null
export NODE_PATH=/usr/share/nodejs
cmake --preset web -DKVINTRA_BUILD_BENCH=ON >/dev/null
cmake --build build-web --target calc_timing floor_module >/dev/null
cmake --preset release >/dev/null
cmake --build build-release --target calc_timing >/dev/null

echo "== The site's files (bytes)"
(
    cd build-web/site
    raw_total=0 gzip_total=0
    while IFS= read -r file; do
        raw=$(stat -c %s "$file")
        packed=$(gzip -9 -c "$file" | wc -c)
        printf '%-28s %8d raw %8d gzip\n' "$file" "$raw" "$packed"
        if [ "$file" != fonts/LICENSE.txt ]; then
            raw_total=$((raw_total + raw)) gzip_total=$((gzip_total + packed))
        fi
    done < <(find . -type f -printf '%P\n' | sort)
    printf '%-28s %8d raw %8d gzip\n' "a first visit (all but LICENSE)" "$raw_total" "$gzip_total"
)

echo "== In headless Chromium"
/usr/bin/python3 bench/web_timing.py build-web/site build-web/bench/floor.wasm "$runs"

echo "== The calculation alone"
echo "native:      $(build-release/bench/calc_timing)"
echo "Node:        $(node build-web/bench/calc_timing.js)"
