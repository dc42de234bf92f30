#!/usr/bin/env bash
# Sets up a fresh machine, builds Kvintra and opens its window. Without a display the program
# runs in a virtual X server instead, and a screenshot of its window is saved.
#   run.sh --web   builds the site for the browser and serves it on http://127.0.0.1:8080/;
#                  without a display, saves screenshots of its desktop and phone layouts
#                  from headless Chromium instead
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --web ]; then
    bash scripts/build-web.sh
    if [ -n "${DISPLAY:-}" ] || [ -n "${KVINTRA_SERVE:-}" ]; then
        exec /usr/bin/python3 scripts/web-site.py serve build-web/site 8080
    fi
    desktop=$PWD/build-web/kvintra-web-desktop.png phone=$PWD/build-web/kvintra-web-phone.png
    /usr/bin/python3 scripts/web-site.py screenshots build-web/site "$desktop" "$phone"
    echo "No display here: the site is in build-web/site; its layouts are in $desktop and $phone"
    exit 0
fi

bash scripts/setup.sh
bash scripts/build.sh debug
program=build/src/app/kvintra

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "$program"
fi

shot=${KVINTRA_SCREENSHOT:-$PWD/build/kvintra-window.png}
bash scripts/xsession.sh bash scripts/screenshot.sh "$program" "$shot"
echo "No display here: Kvintra ran in a virtual X server; its window is in $shot"
