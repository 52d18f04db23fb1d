#pragma once

#include "kit/ansi_string.h"
#include "kit/toolkit.h"

namespace fw::win32 {

// Modal over the program: owned by its window that takes input now (the
// form, or the box already open, which the new one then covers), or modal
// to the whole thread while there is none. The box's own loop goes on
// dispatching ticks and repaints.
void ShowErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style);

}
