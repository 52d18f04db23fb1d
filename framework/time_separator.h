#pragma once

#include "kit/platform.h"

#include <optional>
#include <string_view>

namespace fw {

// Held once for the whole program; NUL means no separator at all.
extern char TimeSeparator;

// The rule for whatever text the platform gives (in code page 950):
// one byte is the separator, an empty text means none, anything else and
// no regional data at all give ':'.
char SeparatorFromText(std::optional<std::string_view> regional);

// Reads the separator afresh: at the start, and again whenever the desktop
// announces a change of regional settings.
void ReadRegionalSettings(Platform& platform);

}
