#!/usr/bin/env bash
# Runs a command inside a private virtual X server with the openbox window manager, then
# stops both and removes the session's temporary folder. Each session has its own display,
# chosen by the X server itself, so sessions may run side by side. The command sees DISPLAY
# set; its exit status is returned.
#   scripts/xsession.sh COMMAND [ARG ...]
set -euo pipefail

session=$(mktemp -d "${TMPDIR:-/tmp}/kvintra-x.XXXXXX")
xvfb="" wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$session"
}
trap cleanup EXIT

# -displayfd: the server picks a free display number and writes it to the descriptor once
# it takes connections; the descriptor is a pipe, read with a deadline.
# -noreset: by default the server resets when its last client leaves, and refuses
# connections meanwhile; the probes below would make the window manager's start race that.
mkfifo "$session/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$session/display" \
    >/dev/null 2>&1 &
xvfb=$!
number=
read -r -t 10 number <"$session/display" || true
[ -n "$number" ] || { echo "xsession: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$number"
export DISPLAY KVINTRA_IN_XSESSION=1
xdpyinfo >/dev/null 2>&1 || { echo "xsession: $DISPLAY does not answer" >&2; exit 1; }

# shellcheck source=scripts/xwindow.sh
source "$(dirname "$0")/xwindow.sh"
openbox --sm-disable >"$session/openbox.log" 2>&1 &
wm=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if ! when_x_property -root _NET_SUPPORTING_WM_CHECK 10 wm_running; then
    echo "xsession: openbox did not start on $DISPLAY:" >&2
    cat "$session/openbox.log" >&2
    exit 1
fi

mkdir -m 700 "$session/runtime"
export XDG_RUNTIME_DIR=$session/runtime
status=0
"$@" || status=$?
exit $status
