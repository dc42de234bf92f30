#!/usr/bin/env bash
# Builds an optimised tree and runs the calculation benchmarks, five repetitions each.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DKVINTRA_BUILD_TESTS=OFF
./build-release/bench/calc_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
