#!/usr/bin/env bash
# The installer under Wine, silently (/S): it puts Kvintra.exe, the uninstaller, the
# Start-menu shortcut and the uninstall key (with icon, version and publisher) in place;
# the installed program starts and shows its window; while it runs, neither the installer
# nor the uninstaller changes anything and both end with a non-zero code; once it is
# closed, the silent uninstaller removes all that was installed. An install to another
# folder is where the next install goes. Run through wine-run.sh --x --command.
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
# The console program beside it answers from where it was installed.
# (Into a file: a Wine helper keeps an inherited pipe open.)
answer=$(mktemp)
wine "$dir/kvintra-calc.exe" --decimal , 50 50 50 50 50 50 50 50 50 50 50 50 50 0 >"$answer"
calc=$(tr -d '\r' <"$answer" | tail -n 1)
rm -f "$answer"
[ "$calc" = "Mv = 6,5" ] || fail "the installed kvintra-calc.exe says '$calc'"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ "$(value DisplayName)" = Kvintra ] || fail "DisplayName is '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "DisplayVersion is '$(value DisplayVersion)'"
[ "$(value Publisher)" = Brivena ] || fail "Publisher is '$(value Publisher)'"
[[ "$(value DisplayIcon)" == *'Kvintra.exe,0' ]] || fail "DisplayIcon is '$(value DisplayIcon)'"
[[ "$(value UninstallString)" == *'Avinstallera Kvintra.exe"' ]] || fail "no UninstallString"

wine 'C:\Program Files\Kvintra\Kvintra.exe' &
pid=$!
window=$(wait_for_titled_window Kvintra) || fail "the installed program showed no window"

# While Kvintra runs: the installer and the uninstaller (run in place, _?=, so that its own
# exit code is seen; by its short name, as _?= takes the rest of the command line unquoted)
# refuse, and everything stays as it was.
# (Dated back, so that a rewritten file would have a later time.)
touch -d '2000-01-01 00:00' "$dir/Kvintra.exe"
installed=$(stat -c %Y.%s "$dir/Kvintra.exe")
status=0
wine "$setup" /S || status=$?
[ "$status" -ne 0 ] || fail "installing over the running program reported success"
[ "$(stat -c %Y.%s "$dir/Kvintra.exe")" = "$installed" ] || fail "the running program was overwritten"
status=0
wine 'C:\Program Files\Kvintra\Avinstallera Kvintra.exe' /S '_?=C:\PROGRA~1\Kvintra' ||
    status=$?
[ "$status" -ne 0 ] || fail "uninstalling the running program reported success"
[ -f "$dir/Kvintra.exe" ] || fail "the running program was removed"
[ -f "$shortcut" ] || fail "the shortcut was removed while the program runs"
[ "$(value DisplayName)" = Kvintra ] || fail "the uninstall key was removed while the program runs"

close_with_alt_f4 "$window" "$pid" || fail "the installed program did not end cleanly"

wine 'C:\Program Files\Kvintra\Avinstallera Kvintra.exe' /S
wineserver -w
[ ! -e "$dir" ] || fail "Program Files\\Kvintra is still there: $(ls "$dir")"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
[ -z "$(value DisplayName)" ] || fail "the uninstall key is still there"

# Installed to another folder, the next install without /D goes there too: one copy.
elsewhere="$drive/Apps/Kvintra"
wine "$setup" /S '/D=C:\Apps\Kvintra'
wineserver -w
[ -f "$elsewhere/Kvintra.exe" ] || fail "/D did not install to C:\Apps\Kvintra"
wine "$setup" /S
wineserver -w
[ ! -e "$dir" ] || fail "a second install made a second copy in Program Files"
[[ "$(value InstallLocation)" == 'C:\Apps\Kvintra' ]] ||
    fail "InstallLocation is '$(value InstallLocation)'"
wine 'C:\Apps\Kvintra\Avinstallera Kvintra.exe' /S
wineserver -w
[ ! -e "$elsewhere" ] || fail "C:\Apps\Kvintra is still there"
[ -z "$(value DisplayName)" ] || fail "the uninstall key is still there"
echo "installer: ok"
