#!/bin/sh
# no_cjk_font.sh PROGRAM: with only a Latin font to be found, the program
# still starts, runs at 100 Hz and ends cleanly.
PROGRAM=$1
# shellcheck source=tests/qt/program/common.sh
. "$(dirname "$0")/common.sh"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <cachedir>$work/fontcache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$work/fonts.conf"
fc-list | grep -qi -e wqy -e noto && fail "a CJK font is still visible"
start_program
click_hundredths
sleep 2
kill -0 "$pid" || fail "the program ended"
stop_program
echo "no CJK font ok"
