#!/usr/bin/env bash
# Runs a Windows program under Wine in a fresh Wine prefix in a temporary folder, which is
# removed afterwards; returns the program's exit status. The tests of the Windows build run
# through it (it is the toolchain's CMAKE_CROSSCOMPILING_EMULATOR).
#   wine-run.sh [--x] [--dpi N] [--command] PROGRAM.exe [ARG ...]
#     --x        run in a private X server with openbox (for programs with windows)
#     --dpi N    the prefix's screen resolution in dots per inch (LogPixels), as set in
#                Windows' display settings; default 96
#     --command  run a Linux command (a test script) with WINEPREFIX set to the fresh
#                prefix, instead of a Windows program
# A test run makes its prefix once (a fresh one takes seconds): with KVINTRA_WINE_PREFIX=DIR
# set, a program that changes nothing in a prefix and needs no X server (a console test) runs
# in the shared prefix of DIR, and any other in a copy of DIR's untouched one. DIR is made by
#   wine-run.sh --make-prefix DIR       and removed by   wine-run.sh --remove-prefix DIR
# (a template already made in DIR is kept, and only the shared prefix made anew).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: nothing here needs them, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree=;mshtml="

# The prefix's screen resolution, as Windows' display settings set it; written to the
# registry on disk before the function returns.
set_dpi() {
    local dpi=$1
    if [ "$dpi" != 96 ]; then
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
            >/dev/null 2>&1
        wineserver -w
    fi
}

# A new prefix in $WINEPREFIX, with the window's faces, at `dpi`.
make_prefix() {
    local dpi=$1
    wineboot -i >/dev/null 2>&1
    # The window's designed faces: Wine's own metric-compatible Tahoma and MS Sans Serif
    # (the outline and the registered bitmap face) from Debian's fonts-wine, which a fresh
    # prefix does not find (it draws Liberation Sans instead). Fonts in the prefix's Fonts
    # folder are loaded at the next start.
    # They are found where the package put them.
    local file
    for face in tahoma.ttf ms_sans_serif.ttf sserife.fon sseriff.fon; do
        file=$(dpkg -L fonts-wine 2>/dev/null | grep "/$face\$" | head -n 1) || true
        [ -n "$file" ] && [ -f "$file" ] && cp "$file" "$WINEPREFIX/drive_c/windows/Fonts/"
    done
    set_dpi "$dpi"
    wineserver -w
}

case ${1:-} in
    --make-prefix)
        # The template is made once (build-windows.sh makes it while the build compiles);
        # the shared prefix is a fresh copy of it for every test run.
        dir=$(realpath -m "$2")  # Wine takes only an absolute prefix
        if [ ! -f "$dir/template/.complete" ]; then
            rm -rf "$dir"
            mkdir -p "$dir"
            WINEPREFIX=$dir/template make_prefix 96
            touch "$dir/template/.complete"
        fi
        rm -rf "$dir/shared"
        cp -a "$dir/template" "$dir/shared"
        exit 0
        ;;
    --remove-prefix)
        WINEPREFIX=$2/shared wineserver -k 2>/dev/null || true
        rm -rf "$2"
        exit 0
        ;;
esac

with_x=0 dpi=96 command=0
while [ $# -gt 0 ]; do
    case $1 in
        --x) with_x=1; shift ;;
        --dpi) dpi=$2; shift 2 ;;
        --command) command=1; shift ;;
        *) break ;;
    esac
done
if [ "$with_x" = 1 ] && [ "${KVINTRA_IN_XSESSION:-}" != 1 ]; then
    extra=()
    [ "$command" = 1 ] && extra=(--command)
    # --x again: inside the session it still decides the prefix (a window's program must
    # not share the console tests' prefix, whose one wineserver would span X servers).
    exec bash "$here/xsession.sh" bash "$0" --x --dpi "$dpi" "${extra[@]}" "$@"
fi

shared=${KVINTRA_WINE_PREFIX:-}
if [ -n "$shared" ] && [ ! -d "$shared/template" ]; then
    echo "wine-run.sh: no prefix made in $shared" >&2
    exit 1
fi
if [ -n "$shared" ] && [ "$with_x" = 0 ] && [ "$dpi" = 96 ] && [ "$command" = 0 ]; then
    export WINEPREFIX=$shared/shared
else
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/kvintra-wine.XXXXXX")
    export WINEPREFIX=$scratch/prefix
    cleanup() {
        wineserver -k 2>/dev/null || true
        rm -rf "$scratch"
    }
    trap cleanup EXIT
    if [ -n "$shared" ]; then
        cp -a "$shared/template" "$WINEPREFIX"
        set_dpi "$dpi"
    else
        make_prefix "$dpi"
    fi
fi

status=0
if [ "$command" = 1 ]; then
    "$@" || status=$?
else
    wine "$@" || status=$?
fi
exit $status
