#include "backends/web/site/colour_value.h"

#include "backends/web/web_fonts.h"

namespace fw::web {

// The roles' colours on Windows since Vista, whose dialogs the form's
// design follows; any other role is the face, as CssColor has it.
std::string ColourValue(TColor color)
{
    switch (color) {
    case clBtnFace: return "#f0f0f0";
    case clWindowText: return "#000000";
    case clBtnShadow: return "#a0a0a0";
    case clBtnHighlight: return "#ffffff";
    default: break;
    }
    if (color & SystemColorFlag)
        return ColourValue(clBtnFace);
    return CssColor(color);
}

}
