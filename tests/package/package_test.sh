#!/usr/bin/env bash
# Builds the Debian package with CPack, checks its control fields and lintian's verdict,
# unpacks it into a scratch root and starts the unpacked program in a virtual X server;
# closing its window must end it with status 0.
#   package_test.sh BUILD_DIR SCRATCH_DIR APP_ID
set -euo pipefail
build=$1
scratch=$2
id=$3
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
(cd "$build" && cpack -G DEB -B "$scratch" >/dev/null)
deb=$(ls "$scratch"/kvintra_*.deb)
[ -f "$deb" ] || fail "no package built"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "fonts-wine" ] || fail "Recommends is not fonts-wine"
[ "$(dpkg-deb -f "$deb" Package)" = "kvintra" ] || fail "wrong package name"
contents=$(dpkg-deb -c "$deb")
grep -q './usr/bin/kvintra$' <<<"$contents" || fail "the package has no /usr/bin/kvintra"
grep -q './usr/bin/kvintra-calc$' <<<"$contents" || fail "the package has no /usr/bin/kvintra-calc"
grep -q "usr/share/applications/$id.desktop" <<<"$contents" ||
    fail "the package has no desktop entry"

# As Debian checks its own packages: no error and no warning.
findings=$(lintian --allow-root "$deb" 2>&1 | grep -E '^[EW]: ' || true)
[ -z "$findings" ] || fail "lintian: $findings"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
bash "$here/../../scripts/xsession.sh" bash -c '
    source "$2"
    "$1" &
    pid=$!
    window=$(wait_for_window "$pid") || { echo "FAIL: the installed program showed no window" >&2; kill $pid; exit 1; }
    xdotool windowactivate --sync "$window" key alt+F4
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: the installed program ended with status $status" >&2; exit 1; }
' _ "$root/usr/bin/kvintra" "$here/../../scripts/xwindow.sh"
echo "package: ok ($deb)"
