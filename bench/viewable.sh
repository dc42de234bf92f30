#!/usr/bin/env bash
# Times Kvintra and a bare window until each one's window is mapped and viewable
# (build-release/bench/time_to_window), alternating, RUNS times each, on the current X
# display; prints the medians of the time and of the peak RSS with their ratios. Each
# program is one string of words, so that it may be run through another ("wine X.exe").
#   bench/viewable.sh RUNS DETAILS.txt "KVINTRA COMMAND" "BARE COMMAND"
set -euo pipefail
cd "$(dirname "$0")/.."
runs=$1 details=$2 kvintra=$3 bare=$4
watch=build-release/bench/time_to_window

read -ra kvintra_words <<<"$kvintra"
read -ra bare_words <<<"$bare"
"$watch" "${kvintra_words[@]}" >/dev/null  # a first start of each, not counted
"$watch" "${bare_words[@]}" >/dev/null
: >"$details"
for _ in $(seq "$runs"); do
    echo "kvintra $("$watch" "${kvintra_words[@]}")" >>"$details"
    echo "bare $("$watch" "${bare_words[@]}")" >>"$details"
done

median_of() {  # NAME COLUMN
    awk -v n="$1" -v c="$2" '$1 == n {print $c}' "$details" | sort -n |
        awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
read -r kv bv kvr bvr <<<"$(median_of kvintra 2) $(median_of bare 2) $(median_of kvintra 3) $(median_of bare 3)"
printf '%-34s %10s %10s %8s\n' "until viewable, median of $runs" Kvintra bare ratio
printf '%-34s %10.1f %10.1f %8s\n' "time (ms)" "$kv" "$bv" "$(ratio "$kv" "$bv")"
printf '%-34s %10s %10s %8s\n' "peak RSS (kB)" "$kvr" "$bvr" "$(ratio "$kvr" "$bvr")"
