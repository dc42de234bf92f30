#!/usr/bin/env bash
# kvintra-calc --batch beside the calculation alone: the time per coupon of a batch of
# COUPONS full coupons (fourteen matches, each line another), with one thread and with all
# the machine's cores, next to calc_timing's median time of one RunCalculation call. Both
# from the release build. Prints microseconds per coupon, and the speed-up the cores give
# beside their number and beside what the machine gives work that shares nothing: the same
# coupons split among as many one-thread processes, run at once. (A shared or virtual
# machine's cores are seldom as fast together as one alone: busy neighbours, a lower clock
# when all are busy.) The default batch is long enough on many cores that what every run
# pays once, the process's start and the idle cores' waking, weighs little beside the work.
#   bench/batch.sh [COUPONS]   (default 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
coupons=${1:-1000000}
bash scripts/build.sh release >/dev/null
calc=build-release/src/cli/kvintra-calc
input=$(mktemp)
parts=$(mktemp -d)
trap 'rm -rf "$input" "$parts"' EXIT
# Full coupons, none alike in a row (no match at 0 or 100, so every match counts).
python3 -c "
import random
random.seed(14)
for _ in range($coupons):
    print('\t'.join(str(random.randint(1, 99)) for _ in range(14)))" >"$input"

build-release/bench/calc_timing
apart() {  # the parts of the input at once, each in a one-thread process of its own
    local pids=() part
    for part in "$parts"/*; do
        "$calc" --batch "$part" --jobs 1 >/dev/null &
        pids+=($!)
    done
    wait "${pids[@]}"
}
per_coupon() {  # the best of three runs of "$@", in microseconds per coupon
    local best=
    for _ in 1 2 3; do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        local us=$(((end - start) / 1000))
        if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
    done
    python3 -c "print(f'{$best / $coupons:.2f}')"
}
cores=$(nproc)
split -n "l/$cores" "$input" "$parts/part"
one=$(per_coupon "$calc" --batch "$input" --jobs 1)
all=$(per_coupon "$calc" --batch "$input" --jobs "$cores")
shared_nothing=$(per_coupon apart)
echo "kvintra-calc --batch, $coupons coupons, 1 thread: $one us per coupon"
echo "kvintra-calc --batch, $coupons coupons, $cores threads: $all us per coupon"
echo "the same coupons in $cores one-thread processes at once: $shared_nothing us per coupon"
python3 -c "
s = $one / $all
ceiling = $one / $shared_nothing
print(f'speed-up on $cores cores: {s:.1f}x, {s / $cores:.2f} of the cores;'
      f' {ceiling:.1f}x in separate processes, so {s / ceiling:.2f} of what the machine gives')"
