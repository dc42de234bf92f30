#!/usr/bin/env bash
# End to end in a real X server: starts the built program under Xvfb and openbox in a locale,
# types a coupon with real key events, each value followed by Enter, presses Enter on the
# button, and reads the figures the window shows through its accessibility interface (AT-SPI
# over D-Bus), comparing them with the calculation's for that coupon and that locale's
# decimal separator; then types a bad value and checks that exactly one message box comes
# and goes. Screenshots are kept in ARTIFACT_DIR.
#   end_to_end.sh PROGRAM EXPECTED_FIGURES LOCALE SEPARATOR ARTIFACT_DIR
set -euo pipefail
program=$1
expected_figures=$2
locale=$3
separator=$4
artifacts=$5/$locale
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/xwindow.sh
source "$(dirname "$0")/../../scripts/xwindow.sh"
ensure_xsession "$@"
# A private session bus, on which the accessibility bus is started on demand.
if [ -z "${KVINTRA_IN_DBUS:-}" ]; then
    KVINTRA_IN_DBUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

mkdir -p "$artifacts"
fail() { echo "FAIL: $*" >&2; exit 1; }

LC_ALL=$locale.UTF-8 LANG=$locale.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
has_windows() { [ "$(windows)" -eq "$1" ]; }
wait_for_windows() {
    when_x_property -root _NET_CLIENT_LIST 10 has_windows "$1" ||
        fail "expected $1 visible window(s), saw $(windows)"
}

window=$(wait_for_window "$pid")
activate_window "$window" || fail "the window does not take the activation"

size=$(client_size "$window")
[ "$size" = "627x414" ] || fail "client area is $size, not 627x414"
title=$(xdotool getwindowname "$window")
[ "$title" = "Kvintra" ] || fail "title is '$title'"

results() { import -window "$window" -crop 52x300+247+65 +repage "$1"; }
results "$artifacts/results-before.png"

# Focus starts in Edit1 with its text selected, so the first keystroke replaces it; Enter
# moves on and selects the next field's text. Nothing else is pressed.
values=("${TEST_COUPON[@]}")
type_coupon "${values[@]}"
# What a screen reader hears, against the calculation for the typed coupon, once they agree
# or the deadline has passed.
"$expected_figures" "$separator" "${values[@]}" >"$artifacts/figures-expected.txt"
/usr/bin/python3 "$here/read_figures.py" "$pid" "$artifacts/figures-expected.txt" \
    >"$artifacts/figures-read.txt"
cut -f2 "$artifacts/figures-read.txt" | diff -u "$artifacts/figures-expected.txt" - ||
    fail "the window shows other figures than the calculation gives"
results "$artifacts/results-after.png"
if cmp -s <(convert "$artifacts/results-before.png" rgb:-) <(convert "$artifacts/results-after.png" rgb:-); then
    fail "the result column did not change after Enter on the button"
fi
import -window "$window" "$artifacts/window-with-results.png"

# A bad value: back to Edit1 with the mouse, then Enter through to the button.
xdotool mousemove --window "$window" "${FIRST_FIELD_POINT[@]}" click 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "abc"
for _ in $(seq 14); do xdotool key Return; done
xdotool key Return
wait_for_windows 2
box=$(xdotool search --onlyvisible --pid "$pid" | grep -v "^$window$" | head -n 1)
import -window "$box" "$artifacts/message-box.png" || true
xdotool key Return  # OK
wait_for_windows 1
# The focus is back on the button: Enter shows the message again.
wait_until_active "$window" || fail "the window is not active after the message"
xdotool key Return
wait_for_windows 2
xdotool key Return
wait_for_windows 1
wait_until_active "$window" || fail "the window is not active after the message"
results "$artifacts/results-kept.png"
cmp -s <(convert "$artifacts/results-after.png" rgb:-) <(convert "$artifacts/results-kept.png" rgb:-) ||
    fail "a rejected calculation changed the results"

kill -0 "$pid" || fail "the program is gone"
status=0
close_with_alt_f4 "$window" "$pid" || status=$?  # openbox closes the active window
kill -0 "$pid" 2>/dev/null && fail "closing the window did not end the program"
trap - EXIT
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "end to end: ok; screenshots in $artifacts"
