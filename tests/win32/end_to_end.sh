#!/usr/bin/env bash
# End to end on Windows, under Wine in a real X server with openbox: starts the real
# Kvintra.exe in a locale, types a coupon with real key events, each value followed by
# Enter, presses Enter on the button, and reads what the window shows from another Windows
# program in the same prefix (read_figures.exe), comparing the figures with the
# calculation's for the typed coupon and that locale's separator (expected_figures.exe).
# Then a bad value gives exactly one message window; Alt+F4 ends the program with status 0.
# The client area is 627 × 414 and the window offers no maximise. A screenshot is kept.
# Run through wine-run.sh --x --command, which provides the prefix and the X server.
#   end_to_end.sh KVINTRA.exe READ_FIGURES.exe EXPECTED_FIGURES.exe LOCALE SEPARATOR ARTIFACTS
set -euo pipefail
program=$1 reader=$2 expected=$3 locale=$4 separator=$5 artifacts=$6/$locale
# shellcheck source=scripts/xwindow.sh
source "$(dirname "$0")/../../scripts/xwindow.sh"
mkdir -p "$artifacts"
fail() { echo "FAIL: $*" >&2; exit 1; }
export LC_ALL=$locale.UTF-8 LANG=$locale.UTF-8

wine "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
window=$(wait_for_titled_window Kvintra) || fail "no Kvintra window appeared"
activate_window "$window" || fail "the window does not take the activation"

size=$(client_size "$window")
[ "$size" = "627x414" ] || fail "client area is $size, not 627x414"
if xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE; then
    fail "the window offers to be maximised"
fi

# The first field's text is selected at start, and Enter selects the next one's.
values=("${TEST_COUPON[@]}")
type_coupon "${values[@]}"

wine "$expected" "$separator" "${values[@]}" | tr -d '\r' >"$artifacts/figures-expected.txt"
# The window as read once it shows the figures (or its deadline has passed).
wine "$reader" "$(winepath -w "$artifacts/figures-expected.txt")" | tr -d '\r' \
    >"$artifacts/window-read.txt"
head -n 14 "$artifacts/window-read.txt" | diff -u <(printf '%s\n' "${values[@]}") - ||
    fail "the fields do not hold what was typed"
tail -n +15 "$artifacts/window-read.txt" | diff -u "$artifacts/figures-expected.txt" - ||
    fail "the window shows other figures than the calculation gives"
import -window "$window" "$artifacts/window-with-results.png"

# A bad value: into Edit1 with the mouse, then Enter through to the button.
count_windows() { visible '.' | wc -l; }
before=$(count_windows)
xdotool mousemove --window "$window" "${FIRST_FIELD_POINT[@]}" click 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "abc"
for _ in $(seq 15); do xdotool key Return; done
more_windows() { [ "$(count_windows)" -gt "$before" ]; }
as_before() { [ "$(count_windows)" -eq "$before" ]; }
when_x_property -root _NET_CLIENT_LIST 10 more_windows || true
[ "$(count_windows)" -eq $((before + 1)) ] || fail "expected one message window"
xdotool key Return  # OK
when_x_property -root _NET_CLIENT_LIST 10 as_before || fail "the message window did not close"
wine "$reader" | tr -d '\r' | tail -n +15 | diff -u "$artifacts/figures-expected.txt" - ||
    fail "a rejected calculation changed the results"

status=0
close_with_alt_f4 "$window" "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "end to end on Windows ($locale): ok; screenshot $artifacts/window-with-results.png"
