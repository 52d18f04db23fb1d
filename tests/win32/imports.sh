#!/bin/sh
# imports.sh OBJDUMP PROGRAM: the program imports from the system's own
# DLLs alone, with the compiler's runtime linked in.
set -eu
objdump=$1
program=$2
imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
[ -n "$imports" ] || { echo "no import table read from $program"; exit 1; }
status=0
for dll in $imports; do
    case "$dll" in
    kernel32.dll|user32.dll|gdi32.dll|comctl32.dll|advapi32.dll|shell32.dll|ole32.dll|msvcrt.dll|\
    api-ms-win-crt-*.dll|ucrtbase.dll) ;;
    *) echo "imports $dll, which Windows does not ship"; status=1 ;;
    esac
done
echo "imports:" $imports
exit $status
