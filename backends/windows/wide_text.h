#pragma once

#include "framework/ansi_string.h"

#include <string>

namespace fw::win32 {

// Code page 950 text as the wide API takes it.
std::wstring Widen(const AnsiString& text);

}
