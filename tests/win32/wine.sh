#!/bin/sh
# wine.sh WINE PREFIX PROGRAM [ARGUMENT...]: runs a Windows program under
# Wine in the given prefix, with Mono and Gecko turned off and Wine's own
# chatter silenced, passing the program's exit status on.
wine=$1
prefix=$2
shift 2
WINEPREFIX=$prefix WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=${WINEDEBUG:--all} exec "$wine" "$@"
