#pragma once

#include "framework/toolkit.h"

#include <memory>

namespace fw::qt {

// The Qt toolkit behind the plain interface, so that its users need no Qt
// headers. Throws Exception when no display can be reached.
std::unique_ptr<Toolkit> CreateToolkit(int& argc, char** argv);

}
