# shellcheck shell=bash
# Shell helpers for driving a program's window in an X server; source this file.

_xwindow_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Re-runs the calling script, with its arguments, inside a private X session (Xvfb and
# openbox) unless it already runs in one.
ensure_xsession() {
    if [ "${KVINTRA_IN_XSESSION:-}" != 1 ]; then
        exec bash "$_xwindow_root/scripts/xsession.sh" bash "$0" "$@"
    fi
}

# Prints the id of the first visible window that `xdotool search --onlyvisible ARG ...`
# finds, trying TRIES times a tenth of a second apart; fails when none appears.
_first_visible_window() {
    local tries=$1 window=
    shift
    for _ in $(seq "$tries"); do
        window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    return 1
}

# Prints the id of the first visible window of process PID, waiting up to ten seconds.
wait_for_window() {
    _first_visible_window 100 --pid "$1" ||
        { echo "no window appeared for process $1" >&2; return 1; }
}

# Prints the id of the first visible window titled exactly TITLE, waiting up to thirty
# seconds (Wine takes a while to start).
wait_for_titled_window() {
    _first_visible_window 300 --name "^$1\$" ||
        { echo "no window titled '$1' appeared" >&2; return 1; }
}

# The client area's size of WINDOW, as WIDTHxHEIGHT.
client_size() {
    xwininfo -id "$1" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h}'
}

# The place of WINDOW with the frame the window manager drew around it, as "X Y WIDTH
# HEIGHT" on the screen (without a frame, the client area's).
framed_geometry() {
    local x y w h left right top bottom
    read -r x y w h < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= *//p' | tr -d ',' ; true)
    left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# The coupon the end-to-end tests type, and where a click into the first field lands (client
# pixels: the middle of Edit1).
# shellcheck disable=SC2034  # used by the scripts that source this file
TEST_COUPON=(60 52 45 50 70 29 55 48 66 33 57 41 63 0)
# shellcheck disable=SC2034
FIRST_FIELD_POINT=(126 75)

# Waits until WINDOW is framed by the window manager and has drawn its controls (its
# pixels more than the two colours of an empty window and its frame), up to ten seconds.
wait_until_drawn() {
    for _ in $(seq 200); do
        if xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' &&
            [ "$(import -window "$1" -format '%k' info: 2>/dev/null || echo 0)" -gt 2 ]; then
            return 0
        fi
        sleep 0.05
    done
    echo "window $1 was not drawn" >&2
    return 1
}

# Waits until WINDOW is the active window, up to ten seconds.
wait_until_active() {
    for _ in $(seq 200); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    echo "window $1 did not become active" >&2
    return 1
}

# Activates WINDOW and waits until it is the active one; a window that has only just
# appeared may not take the activation at once, so it is asked again.
activate_window() {
    for _ in $(seq 50); do
        xdotool windowactivate "$1" 2>/dev/null || true
        for _ in $(seq 4); do
            [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
            sleep 0.05
        done
    done
    echo "window $1 did not become active" >&2
    return 1
}

# Types a coupon with real key events into the focused window: each value, then Enter;
# then one more Enter, for the button.
type_coupon() {
    for value in "$@"; do
        xdotool type --delay 30 "$value"
        xdotool key Return
    done
    xdotool key Return
}

# Activates WINDOW and presses Alt+F4 until process PID has ended, for up to ten tries;
# a window that has only just appeared may not take the activation at once. Returns the
# process's exit status.
close_with_alt_f4() {
    local window=$1 pid=$2
    for _ in $(seq 10); do
        xdotool windowactivate --sync "$window" 2>/dev/null || true
        xdotool key alt+F4 2>/dev/null || true
        for _ in $(seq 20); do
            kill -0 "$pid" 2>/dev/null || break 2
            sleep 0.05
        done
    done
    local status=0
    wait "$pid" || status=$?
    return $status
}
