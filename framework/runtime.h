#pragma once

#include "kit/platform.h"
#include "kit/toolkit.h"

namespace fw {

// Installs the two and reads the regional settings, as the runtime does at
// its start. Ownership stays with the caller.
void InitRuntime(Platform& platform, Toolkit& toolkit);
void ShutdownRuntime();
// Both throw Exception when nothing is installed.
Platform& CurrentPlatform();
Toolkit& CurrentToolkit();

}
