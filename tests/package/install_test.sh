#!/usr/bin/env bash
# cmake --install into a scratch prefix: every file lands where the desktop expects it, and
# the desktop entry and AppStream metadata validate.
#   install_test.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
prefix=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/kvintra
    share/applications/se.brivena.Kvintra.desktop
    share/metainfo/se.brivena.Kvintra.metainfo.xml
    share/icons/hicolor/32x32/apps/se.brivena.Kvintra.png
    share/icons/hicolor/scalable/apps/se.brivena.Kvintra.svg
)
for f in "${expected[@]}"; do [ -e "$prefix/$f" ] || fail "missing $f"; done
[ -x "$prefix/bin/kvintra" ] || fail "bin/kvintra is not executable"
found=$(cd "$prefix" && find . -type f | sort | sed 's|^\./||')
[ "$found" = "$(printf '%s\n' "${expected[@]}" | sort)" ] || fail "unexpected files installed: $found"

desktop-file-validate "$prefix/share/applications/se.brivena.Kvintra.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/se.brivena.Kvintra.metainfo.xml"
identify -format '%w %h %[channels]\n' "$prefix/share/icons/hicolor/32x32/apps/se.brivena.Kvintra.png" |
    grep -q '^32 32 srgba' || fail "the 32 × 32 icon is not 32 × 32 RGBA"
echo "install: ok"
