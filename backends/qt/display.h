#pragma once

#include <string>

namespace fw::qt {

// Empty when the toolkit can reach a display (or has been told to draw
// off-screen); otherwise the reason it cannot, in one line. Asked before the
// toolkit starts, which would abort the process instead.
std::string DisplayProblem();

}
