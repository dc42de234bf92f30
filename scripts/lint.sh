#!/usr/bin/env bash
# Checks the formatting of the C++ sources (clang-format, .clang-format), the shell scripts
# (shellcheck), the Python scripts (pyflakes), the page's JavaScript (Node's syntax check)
# and its style sheets (css-lint.js). Changes nothing; fails on the first kind of finding.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh lint
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"
mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
shellcheck -x "${scripts[@]}"
mapfile -t python < <(git ls-files '*.py')
/usr/bin/python3 -m pyflakes "${python[@]}"
mapfile -t javascript < <(git ls-files '*.js' '*.js.in' '*.mjs')
for file in "${javascript[@]}"; do
    type=commonjs
    [[ $file == *.mjs ]] && type=module
    sed 's/@[A-Z_]*@/0/g' "$file" | node --check --input-type=$type -
done
mapfile -t styles < <(git ls-files '*.css')
NODE_PATH=/usr/share/nodejs node scripts/css-lint.js "${styles[@]}"
echo "lint: ${#sources[@]} C++ files formatted, ${#scripts[@]} shell scripts, ${#python[@]} Python," \
    "${#javascript[@]} JavaScript and ${#styles[@]} CSS files clean"
