#pragma once

#include "kit/ansi_string.h"

#include <string>

namespace fw::windows {

// The form's text as the wide API takes it, to be shown: what is no Big5
// character shows as the system's stand-in.
std::wstring Widen(const AnsiString& text);

}
