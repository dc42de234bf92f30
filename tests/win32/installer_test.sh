#!/usr/bin/env bash
# The installer under Wine, silently (/S): it puts Kvintra.exe, the uninstaller, the
# Start-menu shortcut and the uninstall key (with icon, version and publisher) in place;
# the installed program starts and shows its window; the silent uninstaller removes all
# that was installed. Run through wine-run.sh --x --command.
#   installer_test.sh SETUP.exe VERSION
set -euo pipefail
setup=$1 version=$2
# shellcheck source=scripts/xwindow.sh
source "$(dirname "$0")/../../scripts/xwindow.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
drive=$WINEPREFIX/drive_c
dir="$drive/Program Files/Kvintra"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Kvintra.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvintra'
value() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v n="$1" '$1 == n {$1=$2=""; sub(/^ +/, ""); print}'; }

wine "$setup" /S
wineserver -w
[ -f "$dir/Kvintra.exe" ] || fail "Kvintra.exe is not in Program Files\\Kvintra"
[ -f "$dir/Avinstallera Kvintra.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ "$(value DisplayName)" = Kvintra ] || fail "DisplayName is '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "DisplayVersion is '$(value DisplayVersion)'"
[ "$(value Publisher)" = Brivena ] || fail "Publisher is '$(value Publisher)'"
[[ "$(value DisplayIcon)" == *'Kvintra.exe,0' ]] || fail "DisplayIcon is '$(value DisplayIcon)'"
[[ "$(value UninstallString)" == *'Avinstallera Kvintra.exe"' ]] || fail "no UninstallString"

wine 'C:\Program Files\Kvintra\Kvintra.exe' &
pid=$!
window=$(wait_for_titled_window Kvintra) || fail "the installed program showed no window"
sleep 0.5
close_with_alt_f4 "$window" "$pid" || fail "the installed program did not end cleanly"

wine 'C:\Program Files\Kvintra\Avinstallera Kvintra.exe' /S
wineserver -w
[ ! -e "$dir" ] || fail "Program Files\\Kvintra is still there: $(ls "$dir")"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
[ -z "$(value DisplayName)" ] || fail "the uninstall key is still there"
echo "installer: ok"
