#pragma once

#include "kit/graphics.h"

#include <string>

namespace fw::web {

// A description's colour as a colour value, a desktop role as the colour
// Windows gives it: for what takes no system colour's name (a web app
// manifest's theme and background, the page's theme-color), so that an
// installed app's title bar and splash screen are of the form's colour.
std::string ColourValue(TColor color);

}
