#pragma once

#include <string>

namespace fw::qt {

// Empty when the toolkit can reach a display (or has been told to draw
// off-screen); otherwise the reason it cannot, in one line. Asked before the
// toolkit starts, which would abort the process instead. Where the user
// named no platform, it names the one that answered: Wayland where a
// compositor and the toolkit's Wayland plugin are there, X11 otherwise.
std::string DisplayProblem();

// The reason, in one line, when the display named cannot be opened.
std::string CannotOpenDisplay();

}
