#pragma once

#include "kit/graphics.h"

#include <string>
#include <string_view>

namespace fw::web {

// A CSS font-family list for a description's face: the face itself, the
// Windows faces that stand in for the designer's bitmap faces, the free
// ones of the same metrics, then the faces that hold Chinese on each
// common system.
std::string CssFontFamily(std::string_view face);

// A description's colour as CSS: the desktop's roles as the page's system
// colours, the rest as #rrggbb.
std::string CssColor(TColor color);

}
