#pragma once

#include <string>
#include <string_view>

namespace fw::web {

// A font-family declaration of a page's style sheet for a CSS family list
// (CssFontFamily's), as the page's own lines are written: a name that is a
// plain identifier unquoted, and lines of at most 120 columns, the last
// with room for the end of the rule (" }") that the declaration ends.
std::string FontFamilyDeclaration(std::string_view family);

}
