#pragma once

#include "backends/web/site/form_faces.h"

#include <string>
#include <string_view>
#include <vector>

// The page's hidden #faces element (index.html.in), which has the browser
// match the form's faces and shape its captions in the page's first layout,
// while the module still downloads. Each font's captions are in an element
// of their own, which its rule gives the font.
namespace fw::web {

// The end of the #faces rule, which the page opens with the element's place
// (hidden and clipped): the form's family as the element's own, then one
// rule for each font.
std::string FacesStyle(std::string_view formFamily, const std::vector<CaptionFont>& fonts);

// What #faces holds: each font's element with its captions.
std::string FacesText(const std::vector<CaptionFont>& fonts);

}
