#!/usr/bin/env bash
# The window at a scale factor of 2 in a real X server: 1254 × 828 device pixels, and the
# layout in proportion: every grid line sits at twice its place, the background is cream.
# The screenshot is kept in ARTIFACT_DIR.
#   hidpi.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
program=$1
artifacts=$2
source "$(dirname "$0")/../../scripts/xwindow.sh"
ensure_xsession "$@"
mkdir -p "$artifacts"
fail() { echo "FAIL: $*" >&2; exit 1; }

QT_SCALE_FACTOR=2 "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(wait_for_window "$pid")
sleep 0.5

size=$(xwininfo -id "$window" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h}')
[ "$size" = "1254x828" ] || fail "client area is $size at scale 2, not 1254x828"

shot=$artifacts/window-scale-2.png
import -window "$window" "$shot"
pixel() { convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }

# Grid lines (left, top, width, height in layout pixels): their middles, doubled, are black.
lines=("199 25 124 1" "199 59 124 1" "199 363 124 1" "199 26 1 338" "242 25 1 361"
       "322 26 1 360" "242 385 81 1" "32 59 1 291" "161 25 1 325" "90 25 72 1"
       "32 349 130 1" "90 25 1 325" "32 59 130 1")
for line in "${lines[@]}"; do
    read -r x y w h <<<"$line"
    px=$((2 * x + w)) py=$((2 * y + h))
    [ "$(pixel "$px" "$py")" = "0,0,0" ] || fail "grid line $line is not black at ($px, $py): $(pixel "$px" "$py")"
done
[ "$(pixel 20 20)" = "255,251,240" ] || fail "background is not cream: $(pixel 20 20)"
# Between the grid lines, the same places at scale 1 would be off the lines: cream.
[ "$(pixel 300 100)" = "255,251,240" ] || fail "cream expected at (300, 100): $(pixel 300 100)"
echo "hidpi: ok; screenshot $shot"
