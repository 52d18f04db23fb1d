#pragma once

#include "framework/backend.h"

#include <memory>

namespace fw::qt {

// The Qt backend behind the plain interface, so that its users need no Qt
// headers. Throws Exception when no display can be reached.
std::unique_ptr<Backend> CreateBackend(int& argc, char** argv);

}
