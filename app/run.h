#pragma once

#include "kit/platform.h"
#include "kit/toolkit.h"

#include <functional>
#include <string>

// The exit status: 0, or 1 when start-up failed (after the failure has
// been shown) or the desktop could not be reached.
using ProgramEnded = std::function<void(int status)>;

// Creates the main form and runs the loop until the main window closes;
// after the teardown, `ended` is told the status. A failed start-up is
// shown in an error box first, and ends the program once it is answered.
void RunApplication(fw::Platform& platform, fw::Toolkit& toolkit, const std::string& executableName,
                    ProgramEnded ended);
