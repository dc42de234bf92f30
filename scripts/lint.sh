#!/usr/bin/env bash
# Checks the formatting of the C++ sources (clang-format, .clang-format) and the shell
# scripts (shellcheck). Changes nothing; fails on the first kind of finding.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh clang-format shellcheck
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"
mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
shellcheck -x "${scripts[@]}"
echo "lint: ${#sources[@]} C++ files formatted, ${#scripts[@]} shell scripts clean"
