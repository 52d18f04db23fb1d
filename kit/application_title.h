#pragma once

#include "kit/ansi_string.h"

#include <string_view>

namespace fw {

// From the executable's file name, without its folder, in UTF-8.
AnsiString ApplicationTitle(std::string_view executableName);

}
