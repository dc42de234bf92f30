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

# Prints the id of the first visible window of process PID, waiting up to ten seconds;
# fails when none appears.
wait_for_window() {
    local pid=$1 window=
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.05
    done
    echo "no window appeared for process $pid" >&2
    return 1
}
