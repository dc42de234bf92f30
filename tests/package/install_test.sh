#!/usr/bin/env bash
# cmake --install into a scratch prefix: every file lands where the desktop expects it, and
# the desktop entry and AppStream metadata validate.
#   install_test.sh BUILD_DIR SCRATCH_DIR APP_ID
set -euo pipefail
build=$1
prefix=$2
id=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/kvintra
    bin/kvintra-calc
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/32x32/apps/$id.png"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man1/kvintra.1.gz
    share/man/man1/kvintra-calc.1.gz
    share/doc/kvintra/changelog.gz
    share/doc/kvintra/copyright
)
for f in "${expected[@]}"; do [ -e "$prefix/$f" ] || fail "missing $f"; done
for program in kvintra kvintra-calc; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
[ "$("$prefix/bin/kvintra-calc" --decimal , 50 50 50 50 50 50 50 50 50 50 50 50 50 0 | tail -n 1)" = "Mv = 6,5" ] ||
    fail "the installed kvintra-calc does not answer"
found=$(cd "$prefix" && find . -type f | sort | sed 's|^\./||')
[ "$found" = "$(printf '%s\n' "${expected[@]}" | sort)" ] || fail "unexpected files installed: $found"

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
identify -format '%w %h %[channels]\n' "$prefix/share/icons/hicolor/32x32/apps/$id.png" |
    grep -q '^32 32 srgba' || fail "the 32 × 32 icon is not 32 × 32 RGBA"
for program in kvintra kvintra-calc; do
    MANPATH=$prefix/share/man man -P cat "$program" 2>&1 | grep -q "^NAMN" ||
        fail "man does not show the manual page of $program"
done
echo "install: ok"
