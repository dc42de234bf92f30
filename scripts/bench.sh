#!/usr/bin/env bash
# Builds an optimised tree and runs the calculation benchmarks, five repetitions each.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh release
./build-release/bench/calc_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
