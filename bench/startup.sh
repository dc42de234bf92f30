#!/usr/bin/env bash
# Start-up time and peak memory of Kvintra beside a bare Qt program with one empty window of
# the same size, both started under the same Xvfb + openbox, by two measures:
#  1. whole process, each quitting once its window is first on screen and painted: times
#     from hyperfine, peak RSS from /usr/bin/time -v;
#  2. the time until the window is mapped by the window manager and viewable, watched from
#     the X server by time_to_window, with the peak RSS from wait4; the real program and the
#     bare window alternate, run by run.
#   bench/startup.sh [RUNS]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}

if [ "${KVINTRA_IN_XSESSION:-}" != 1 ]; then
    bash scripts/setup.sh hyperfine time
    bash scripts/build.sh release
    exec bash scripts/xsession.sh bash "$0" "$@"
fi

kvintra=build-release/bench/kvintra_startup_probe
bare=build-release/bench/bare_window
out=build-release/startup
mkdir -p "$out"

hyperfine --warmup 3 --runs "$runs" -N --export-csv "$out/times.csv" \
    -n kvintra "$kvintra" -n bare "$bare" >"$out/hyperfine.txt"

peak_rss() {  # kB, one line per run
    for _ in $(seq "$runs"); do
        /usr/bin/time -v "$1" 2>&1 >/dev/null | awk '/Maximum resident set size/{print $NF}'
    done | sort -n
}
peak_rss "$kvintra" >"$out/rss-kvintra.txt"
peak_rss "$bare" >"$out/rss-bare.txt"

# hyperfine's CSV: command,mean,stddev,median,user,system,min,max (seconds)
field() { awk -F, -v n="$1" -v c="$2" '$1 == n {print $c}' "$out/times.csv"; }
stat3() { awk '{a[NR]=$1} END {print a[1], a[int((NR+1)/2)], a[NR]}' "$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }

read -r kmin kmed kmax <<<"$(field kvintra 7) $(field kvintra 4) $(field kvintra 8)"
read -r bmin bmed bmax <<<"$(field bare 7) $(field bare 4) $(field bare 8)"
read -r krmin krmed krmax <<<"$(stat3 "$out/rss-kvintra.txt")"
read -r brmin brmed brmax <<<"$(stat3 "$out/rss-bare.txt")"

printf '%-22s %12s %12s %12s\n' "" min median max
printf '%-22s %12.1f %12.1f %12.1f\n' "Kvintra start (ms)" "$(ratio "$kmin" 0.001)" "$(ratio "$kmed" 0.001)" "$(ratio "$kmax" 0.001)"
printf '%-22s %12.1f %12.1f %12.1f\n' "bare start (ms)" "$(ratio "$bmin" 0.001)" "$(ratio "$bmed" 0.001)" "$(ratio "$bmax" 0.001)"
printf '%-22s %12s %12s %12s\n' "Kvintra peak RSS (kB)" "$krmin" "$krmed" "$krmax"
printf '%-22s %12s %12s %12s\n' "bare peak RSS (kB)" "$brmin" "$brmed" "$brmax"
echo "start ratio (median): $(ratio "$kmed" "$bmed")   goal <= 1.25"
echo "peak RSS ratio (median): $(ratio "$krmed" "$brmed")   goal <= 1.20"

# Until viewable: the real program beside the bare window, alternating.
echo
bash bench/viewable.sh "$runs" "$out/viewable.txt" build-release/src/app/kvintra "$bare"
echo "details: $out/"
