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
sleep 0.5  # let the first paint finish

# The client area's place on the screen, widened by the frame the window manager drew.
read -r x y w h < <(xwininfo -id "$window" | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null |
    sed -n 's/.*= *//p' | tr -d ',' ; true)
left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" +repage "$out"
kill "$pid"
wait "$pid" 2>/dev/null || true
