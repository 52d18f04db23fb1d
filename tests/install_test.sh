#!/bin/sh
# install_test.sh BUILD_DIR: installs into a scratch prefix and checks that
# every desktop file and the manual page is in place and passes its
# validator.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.counterapp.Counter
for file in bin/counter \
    share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/32x32/apps/$id.png \
    share/icons/hicolor/48x48/apps/$id.png \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man1/counter.1; do
    [ -e "$prefix/$file" ] || { echo "missing: $file"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml"
# The manual page renders without a single warning.
warnings=$(groff -ww -man -Tutf8 -z "$prefix/share/man/man1/counter.1" 2>&1)
[ -z "$warnings" ] || { echo "counter.1: $warnings"; exit 1; }
echo "install ok"
