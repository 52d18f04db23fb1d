#pragma once

// The Windows API as every file of this backend sees it: wide-character
// calls are named explicitly, so nothing depends on UNICODE being defined.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
