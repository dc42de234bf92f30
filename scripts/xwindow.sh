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

# Runs COMMAND ... now and again each time PROPERTY of WINDOW (an id, or -root) changes,
# until it succeeds or SECONDS have passed, and fails then. The X server tells of every
# change (xprop -spy, which names each property as it changes, even one the server had no
# name for when the watch began), so nothing is polled; the watch starts before the first
# try, so no change is missed.
when_x_property() {
    local window=$1 property=$2 seconds=$3 spy spy_pid line status=1
    shift 3
    local deadline=$((SECONDS + seconds)) target=(-id "$window")
    [ "$window" = -root ] && target=(-root)
    exec {spy}< <(exec xprop "${target[@]}" -spy 2>/dev/null)
    spy_pid=$!
    while :; do
        if "$@"; then status=0; break; fi
        # The next change of the property; a closed watch (its window is gone) leaves the
        # command to decide, once more.
        while [ "$SECONDS" -lt "$deadline" ] &&
            read -r -t "$((deadline - SECONDS))" -u "$spy" line; do
            [[ $line == "$property"[\(:]* ]] && continue 2
        done
        [ "$SECONDS" -lt "$deadline" ] && "$@" && status=0
        break
    done
    kill "$spy_pid" 2>/dev/null || true
    exec {spy}<&-
    return $status
}

# Prints the id of the first visible window that `xdotool search --onlyvisible ARG ...`
# finds once the window manager lists it, within SECONDS; fails when none appears.
_first_visible_window() {
    local seconds=$1
    shift
    when_x_property -root _NET_CLIENT_LIST "$seconds" _print_visible_window "$@"
}
_print_visible_window() {
    local window
    window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && echo "$window"
}

# Prints the id of the first visible window of process PID, waiting up to ten seconds.
wait_for_window() {
    _first_visible_window 10 --pid "$1" ||
        { echo "no window appeared for process $1" >&2; return 1; }
}

# Prints the id of the first visible window titled exactly TITLE, waiting up to thirty
# seconds (Wine takes a while to start).
wait_for_titled_window() {
    _first_visible_window 30 --name "^$1\$" ||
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

# Waits until WINDOW is framed by the window manager and has drawn its controls, up to ten
# seconds (scripts/wait_drawn.py: X tells another client of a window's drawing only through
# its Damage extension).
wait_until_drawn() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/wait_drawn.py" "$1" 10
}

# Whether WINDOW is the active window.
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Waits until WINDOW is the active window, up to ten seconds.
wait_until_active() {
    when_x_property -root _NET_ACTIVE_WINDOW 10 is_active "$1" && return 0
    echo "window $1 did not become active" >&2
    return 1
}

# Activates WINDOW and waits until it is the active one; a window that has only just
# appeared may not take the activation at once, so it is asked again, up to five times a
# second each.
activate_window() {
    for _ in 1 2 3 4 5; do
        xdotool windowactivate "$1" 2>/dev/null || true
        when_x_property -root _NET_ACTIVE_WINDOW 1 is_active "$1" && return 0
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

# Activates WINDOW and presses Alt+F4 until the window manager no longer lists it, for up to
# ten tries of a second each (a window that has only just appeared may not take the
# activation at once); then waits for process PID to end and returns its exit status.
close_with_alt_f4() {
    local window=$1 pid=$2
    for _ in $(seq 10); do
        xdotool windowactivate --sync "$window" 2>/dev/null || true
        xdotool key alt+F4 2>/dev/null || true
        when_x_property -root _NET_CLIENT_LIST 1 _unlisted "$window" && break
    done
    local status=0
    wait "$pid" || status=$?
    return $status
}
# Whether the window manager no longer lists WINDOW: it has closed.
_unlisted() {
    ! xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qw "$(printf '0x%x' "$1")"
}
