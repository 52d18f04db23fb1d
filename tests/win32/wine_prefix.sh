#!/bin/sh
# wine_prefix.sh WINE PREFIX: a fresh Wine prefix for one run of the tests,
# made without Mono and Gecko so that nothing reaches for the network.
set -eu
wine=$1
prefix=$2
rm -rf "$prefix"
mkdir -p "$prefix"
WINEPREFIX=$prefix WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all "$wine" wineboot -i
WINEPREFIX=$prefix "$(dirname "$wine")/wineserver" -w 2>/dev/null || wineserver -w
