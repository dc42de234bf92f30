#!/usr/bin/env bash
# Figures for the Windows build, under Wine in a virtual X server with openbox:
#  - Kvintra.exe's size and the DLLs it imports;
#  - start-up until the window is mapped and viewable, beside a bare 627 × 414 Win32 window,
#    both under Wine in the same prefix, alternating, median of RUNS (default 20);
#  - the calculation's time per call under Wine beside the Linux build's.
#   bench/windows.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}

if [ "${KVINTRA_IN_XSESSION:-}" != 1 ]; then
    bash scripts/build-windows.sh >/dev/null
    bash scripts/setup.sh libbenchmark-dev
    bash scripts/build.sh release >/dev/null
    exec bash scripts/xsession.sh bash "$0" "$@"
fi

exe=build-windows/src/win32/Kvintra.exe
bare=build-windows/bench/bare_window.exe
watch=build-release/bench/time_to_window
out=build-windows/bench/figures
mkdir -p "$out"

echo "Kvintra.exe: $(stat -c %s "$exe") bytes; imports:" \
    "$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name/ {printf "%s ", $3}')"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kvintra-bench.XXXXXX")
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
wineboot -i >/dev/null 2>&1
wineserver -w
# The server stays up between runs, as it does on a desktop in use.
wineserver -p
"$watch" wine "$exe" >/dev/null
"$watch" wine "$bare" >/dev/null

: >"$out/viewable.txt"
for _ in $(seq "$runs"); do
    echo "kvintra $("$watch" wine "$exe")" >>"$out/viewable.txt"
    echo "bare $("$watch" wine "$bare")" >>"$out/viewable.txt"
done
median_of() {  # NAME COLUMN
    awk -v n="$1" -v c="$2" '$1 == n {print $c}' "$out/viewable.txt" | sort -n |
        awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
kv=$(median_of kvintra 2) bv=$(median_of bare 2)
printf 'until viewable under Wine, median of %s: Kvintra %.1f ms, bare window %.1f ms, ratio %s (goal <= 1.25)\n' \
    "$runs" "$kv" "$bv" "$(ratio "$kv" "$bv")"

echo "calculation, Linux build:   $(build-release/bench/calc_timing)"
echo "calculation, Windows build: $(wine build-windows/bench/calc_timing.exe | tr -d '\r')"
