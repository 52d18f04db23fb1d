#pragma once

#include "framework/platform.h"
#include "framework/toolkit.h"

#include <string>

// The whole program: the platform and the toolkit chosen at build time,
// then the application. A desktop that cannot be reached is told through
// the platform and ends it with status 1.
int StartProgram();

// Creates the main form, runs the message loop until the main window
// closes and returns the exit status: 0, or 1 when start-up failed (after
// the failure has been shown in an error box).
int RunApplication(fw::Platform& platform, fw::Toolkit& toolkit, const std::string& executableName);
