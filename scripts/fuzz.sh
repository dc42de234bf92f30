#!/usr/bin/env bash
# Builds the calculation with clang and libFuzzer and fuzzes it for a while (default 60 s).
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/setup.sh clang libclang-rt-14-dev
CXX=clang++ bash scripts/build.sh build-fuzz -DKVINTRA_FUZZ=ON -DKVINTRA_BUILD_UI=OFF \
    -DKVINTRA_BUILD_TESTS=OFF -DKVINTRA_BUILD_BENCH=OFF -DKVINTRA_SANITIZE=ON

# The in-tree seeds stay as they are; what the fuzzer learns goes to the build folder.
work=build-fuzz/corpus
mkdir -p "$work"
./build-fuzz/fuzz/calc_fuzz -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/ "$work" fuzz/corpus 2>&1 | tee build-fuzz/fuzz.log | grep -E '^(#[0-9]+ +DONE|Done|stat::number_of_executed_units|==|SUMMARY|.*crash)' || true
test "${PIPESTATUS[0]}" -eq 0
