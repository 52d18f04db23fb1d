/*
 * Adds one in-memory rule to fontconfig's current configuration. Its target is the font already
 * matched, so it alters how a face is drawn and not which face is chosen.
 */
#include "platforms/posix/fontconfig_rules.h"

#include <fontconfig/fontconfig.h>

namespace fw::posix {

void HonourUnhintedFaces()
{
    static const char rule[] = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <test name="hinting"><bool>false</bool></test>
    <edit name="hintstyle" mode="assign"><const>hintnone</const></edit>
  </match>
</fontconfig>)";
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(rule), FcFalse);
}

}
