#pragma once

#include "framework/platform.h"
#include "framework/toolkit.h"

#include <memory>
#include <string>

// The desktop toolkit, or null after one line on stderr saying why there
// is none (no display).
std::unique_ptr<fw::Toolkit> StartDesktop(int& argc, char** argv);

// The running executable's own path.
std::string ExecutablePath(const char* argv0);

// Creates the main form, runs the message loop until the main window
// closes and returns the exit status: 0, or 1 when start-up failed (after
// the failure has been shown in an error box).
int RunApplication(fw::Platform& platform, fw::Toolkit& toolkit, const std::string& executablePath);
