#!/bin/sh
# wine_prefix.sh WINE PREFIX [DPI]: a fresh Wine prefix for one run of the
# tests, made without Mono and Gecko so that nothing reaches for the
# network; its screen at DPI where one is given. Where WINE_PREFIX_TEMPLATE
# names a prefix that this script made before for the same Wine, the new one
# is a copy of it: making one takes minutes where Wine runs slowly (in an
# emulated PC).
set -eu
wine=$1
prefix=$2
rm -rf "$prefix"
mkdir -p "$prefix"
if [ -n "${WINE_PREFIX_TEMPLATE:-}" ]; then
    cp -a "$WINE_PREFIX_TEMPLATE/." "$prefix/"
else
    WINEPREFIX=$prefix WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all "$wine" wineboot -i
fi
if [ $# -ge 3 ]; then
    WINEPREFIX=$prefix WINEDEBUG=-all "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$3" /f >/dev/null
fi
WINEPREFIX=$prefix "$(dirname "$wine")/wineserver" -w 2>/dev/null || wineserver -w
