#!/usr/bin/env bash
# Starts the program on the current X display, waits for its window, saves a PNG of the
# window with its frame, and closes the program.
#   scripts/screenshot.sh PROGRAM OUTPUT.png
set -euo pipefail
# shellcheck source=scripts/xwindow.sh
source "$(dirname "$0")/xwindow.sh"
program=$1
out=$2

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(wait_for_window "$pid")
wait_until_drawn "$window"

read -r x y w h < <(framed_geometry "$window")
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out"
kill "$pid"
wait "$pid" 2>/dev/null || true
