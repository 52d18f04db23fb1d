#!/bin/sh
# installer.sh WINE PREFIX INSTALLER: a silent install puts the program,
# its licence and readme, the Start-menu entry and the entry in the list
# of installed programs in place; the silent uninstall takes them all away.
set -eu
wine=$1
prefix=$2
installer=$3
here=$(dirname "$0")
run() { "$here/wine.sh" "$wine" "$prefix" "$@"; }
settle() { WINEPREFIX=$prefix "$(dirname "$wine")/wineserver" -w; }
fail() { echo "FAIL: $*"; exit 1; }

# Where Windows puts programs of the installer's kind, as a process of
# that kind sees it: a 32-bit one on a 64-bit system gets its own folder.
programs=$(run cmd /c echo %ProgramFiles% | tr -d '\r')
folder="$prefix/drive_c/${programs#C:\\}/Counter"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Counter.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Counter'

run "$installer" /S
settle
for file in counter.exe LICENSE.txt README.txt uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the install left no $file"
done
[ -f "$shortcut" ] || fail "the install made no Start-menu entry"
run reg query "$key" /v UninstallString | grep -q 'uninstall.exe' || fail "the program is not listed as installed"

run "$folder/uninstall.exe" /S
settle
[ ! -e "$folder" ] || fail "the uninstall left $(ls "$folder")"
[ ! -e "$shortcut" ] || fail "the uninstall left the Start-menu entry"
if run reg query "$key" >/dev/null 2>&1; then fail "the uninstall left the entry in the installed programs"; fi
echo "installer ok"
