#!/bin/sh
# debian_package.sh: builds the Debian package from a copy of the source
# tree (its tests run during the build), holds it to lintian with no error
# and no warning, then unpacks it and starts the unpacked program on the X
# server named by DISPLAY until its window maps.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
deb=$build/counter_${version}_$(dpkg --print-architecture).deb

# What a fresh checkout holds: tracked files and new ones, nothing ignored.
source=$build/counter-$version
mkdir "$source"
(cd "$top" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$source")
started=$(date +%s)
(cd "$source" && dpkg-buildpackage -us -uc -b)
echo "package build with its tests: $(($(date +%s) - started)) s"

# Errors and warnings fail; informational and pedantic tags are listed.
lintian --info --pedantic --fail-on error,warning "$deb"

PROGRAM=unpacked
source_root=$top
# shellcheck source=tests/qt/program/common.sh
. "$top/tests/qt/program/common.sh"
dpkg-deb -x "$deb" "$work/root"
rm -rf "$build"
PROGRAM=$work/root/usr/bin/counter
start_program
stop_program
echo "package ok"
