#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test: the normal build's tests,
# the Windows build's tests under Wine, the browser build's tests (the calculation's and the
# window rules' under Node, the page in Chromium, Firefox and WebKit), a bounded fuzzing run
# of the calculation, and the same tests built with AddressSanitizer and UBSan.
#   FUZZ_SECONDS=N changes the fuzzing time (default 60; 0 skips it).
set -euo pipefail
cd "$(dirname "$0")/.."

# Everything every stage needs, in one install; each stage's script then finds it present.
stage() { echo "== $1 took $((SECONDS - started)) s"; started=$SECONDS; }
started=$SECONDS
bash scripts/setup.sh all
stage "Setting up"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

echo "== Tests"
bash scripts/build.sh debug
ctest --preset debug
stage "The build and its tests"

echo "== Windows build, tested under Wine"
bash scripts/build-windows.sh
ctest --preset windows
stage "The Windows build and its tests"

echo "== Browser build, tested under Node and in Chromium, Firefox and WebKit"
bash scripts/build-web.sh
ctest --preset web
stage "The browser build and its tests"

seconds=${FUZZ_SECONDS:-60}
if [ "$seconds" -gt 0 ]; then
    echo "== Fuzzing for $seconds s"
    bash scripts/fuzz.sh "$seconds"
    stage "Fuzzing"
fi

echo "== Tests with AddressSanitizer and UBSan"
bash scripts/build.sh asan
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" ctest --preset asan
stage "The AddressSanitizer build and its tests"
