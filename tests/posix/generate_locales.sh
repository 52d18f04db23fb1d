#!/bin/sh
# generate_locales.sh DIR LOCALE... : compiles each locale (name.CHARSET)
# into DIR unless it is there already.
set -eu
dir=$1
shift
mkdir -p "$dir"
for name in "$@"; do
    [ -d "$dir/$name" ] && continue
    source=${name%%.*}
    charset=${name#*.}
    # localedef warns about details of some sources and exits 1; the locale
    # is written all the same, and the tests see whether it loads.
    localedef --no-archive -i "$source" -f "$charset" "$dir/$name" 2>/dev/null || [ -d "$dir/$name" ]
done
