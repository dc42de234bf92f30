#!/usr/bin/env bash
# The window on a real X server at a given scale factor: its client area is 627 × 414 times
# the factor in device pixels, and the layout is in proportion: the middle of every grid line,
# scaled, is black, and the background between them is cream. The screenshot is kept in
# ARTIFACT_DIR.
#   scaled_layout.sh PROGRAM SCALE ARTIFACT_DIR
set -euo pipefail
program=$1
scale=$2
artifacts=$3
# shellcheck source=scripts/xwindow.sh
source "$(dirname "$0")/../../scripts/xwindow.sh"
ensure_xsession "$@"
mkdir -p "$artifacts"
fail() { echo "FAIL: $*" >&2; exit 1; }

QT_SCALE_FACTOR=$scale "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(wait_for_window "$pid")
first_place=$(xwininfo -id "$window" | awk '/Absolute upper-left/ {printf "%s ", $NF}')
# The window manager frames the window once it is mapped: that is when a window placed late
# would move.
framed() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
when_x_property "$window" _NET_FRAME_EXTENTS 10 framed ||
    fail "the window manager did not frame the window within ten seconds"
activate_window "$window" || fail "the window does not take the activation"
[ "$(xwininfo -id "$window" | awk '/Absolute upper-left/ {printf "%s ", $NF}')" = "$first_place" ] ||
    fail "the window moved after it was shown"

size=$(client_size "$window")
[ "$size" = "$((627 * scale))x$((414 * scale))" ] || fail "client area is $size at scale $scale"

# The window with its frame is centred on the screen, to a pixel of the layout, and it was
# placed there from the start rather than moved once shown.
read -r fx fy fw fh < <(framed_geometry "$window")
read -r sw sh < <(xwininfo -root | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w, h}')
# Twice the offset of the frame's centre from the screen's, in device pixels.
dx=$((2 * fx + fw - sw)) dy=$((2 * fy + fh - sh))
if [ "${dx#-}" -gt "$((2 * scale))" ] || [ "${dy#-}" -gt "$((2 * scale))" ]; then
    fail "the framed window ${fw}x${fh}+${fx}+${fy} is not centred on the ${sw}x${sh} screen"
fi

shot=$artifacts/window-scale-$scale.png
import -window "$window" "$shot"
pixel() {
    convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

# Grid lines as left, top, width, height in layout pixels.
lines=("199 25 124 1" "199 59 124 1" "199 363 124 1" "199 26 1 338" "242 25 1 361"
       "322 26 1 360" "242 385 81 1" "32 59 1 291" "161 25 1 325" "90 25 72 1"
       "32 349 130 1" "90 25 1 325" "32 59 130 1")
for line in "${lines[@]}"; do
    read -r x y w h <<<"$line"
    # The middle of the line, in device pixels (the top-left pixel for one-pixel lines).
    px=$(((2 * x + w - 1) * scale / 2)) py=$(((2 * y + h - 1) * scale / 2))
    [ "$(pixel "$px" "$py")" = "0,0,0" ] ||
        fail "grid line $line is not black at ($px, $py): $(pixel "$px" "$py")"
done
for spot in "10 10" "150 400" "600 400" "180 200"; do
    read -r x y <<<"$spot"
    [ "$(pixel $((x * scale)) $((y * scale)))" = "255,251,240" ] ||
        fail "background at ($x, $y) is not cream: $(pixel $((x * scale)) $((y * scale)))"
done
echo "layout at scale $scale: ok; screenshot $shot"
