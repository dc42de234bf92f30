#!/usr/bin/env bash
# Builds the calculation with clang and libFuzzer and fuzzes it for a while (default 60 s).
# Fails on any crash, leak, timeout or model mismatch, and prints the reproducer's path;
# copy the reproducer into fuzz/crashes/ so that every build replays it.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/setup.sh fuzz
bash scripts/build.sh fuzz

# The in-tree seeds stay as they are; what the fuzzer learns goes to the build folder.
work=build-fuzz/corpus
log=build-fuzz/fuzz.log
mkdir -p "$work" build-fuzz/artifacts
rm -f build-fuzz/artifacts/*
status=0
./build-fuzz/fuzz/calc_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ "$work" fuzz/corpus \
    >"$log" 2>&1 || status=$?
grep -E '^(#[0-9]+ +DONE|Done|stat::number_of_executed_units|==|SUMMARY|.*crash)' "$log" || true

artifacts=(build-fuzz/artifacts/*)
if [ "$status" -ne 0 ] || [ -e "${artifacts[0]}" ]; then
    echo "FUZZING FAILED (libFuzzer status $status); full log: $PWD/$log" >&2
    for a in "${artifacts[@]}"; do [ -e "$a" ] && echo "reproducer: $PWD/$a" >&2; done
    exit 1
fi
echo "fuzzing: no failure in $seconds s"
