#pragma once

#include "framework/forms.h"

#include <string>
#include <vector>

namespace fw::web {

// A font that the form draws captions in, as the web toolkit sets it
// (web_toolkit.cpp), and those captions in UTF-8, in the components' order.
struct CaptionFont {
    std::string family;
    int pixels = 0;
    bool bold = false;
    bool italic = false;
    std::vector<std::string> captions;
};

// The fonts of the form's components' captions, in the order of their first
// use. The form's own caption is the page's title, in the browser's font.
std::vector<CaptionFont> CaptionFonts(const TForm& form);

}
