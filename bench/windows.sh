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
    # In a fresh Wine prefix in a virtual X server with openbox.
    exec bash scripts/wine-run.sh --x --command bash "$0" "$@"
fi

exe=build-windows/src/win32/Kvintra.exe
bare=build-windows/bench/bare_window.exe
out=build-windows/bench/figures
mkdir -p "$out"

echo "Kvintra.exe: $(stat -c %s "$exe") bytes; imports:" \
    "$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name/ {printf "%s ", $3}')"

# The server stays up between runs, as it does on a desktop in use.
wineserver -p
echo "under Wine:"
bash bench/viewable.sh "$runs" "$out/viewable.txt" "wine $exe" "wine $bare"
echo "goal: time ratio <= 1.25"

echo "calculation, Linux build:   $(build-release/bench/calc_timing)"
echo "calculation, Windows build: $(wine build-windows/bench/calc_timing.exe | tr -d '\r')"
