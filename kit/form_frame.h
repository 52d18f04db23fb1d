#pragma once

#include "kit/graphics.h"

namespace fw {

// The frame of the desktop the window descriptions were designed on: a
// classic sizeable Windows window at 96 dpi, 4 pixels of border each side
// and a 19-pixel caption. A backend whose frame is drawn by someone else
// (an X11 window manager, a Wayland compositor) cannot measure it before
// the window shows, and answers this one, so that the client area comes
// out as designed.
inline constexpr TSize DesignedFrame{8, 27};

// A description gives a form's outer rectangle; the toolkit is told its
// outer top left and the size of its client area, which is the outer
// size less the frame.
TRect ClientPlacement(const TRect& outer, const TSize& frame);

}
