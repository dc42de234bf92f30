#!/usr/bin/env bash
# Sets up a fresh machine, builds Kvintra and opens its window. Without a display the program
# runs in a virtual X server instead, and a screenshot of its window is saved.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh debug
program=build/src/app/kvintra

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "$program"
fi

shot=${KVINTRA_SCREENSHOT:-$PWD/build/kvintra-window.png}
bash scripts/xsession.sh bash scripts/screenshot.sh "$program" "$shot"
echo "No display here: Kvintra ran in a virtual X server; its window is in $shot"
