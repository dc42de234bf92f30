#!/usr/bin/env bash
# Builds an optimised Kvintra and its Debian package; prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh release
(cd build-release && cpack -G DEB >/dev/null)
ls "$PWD"/build-release/kvintra_*.deb
