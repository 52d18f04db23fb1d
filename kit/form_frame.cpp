/*
 * Takes the frame off an outer size: 200 x 20 less 8 x 27 gives 192 x 0, never negative.
 */
#include "kit/form_frame.h"

#include <algorithm>

namespace fw {

TRect ClientPlacement(const TRect& outer, const TSize& frame)
{
    return {outer.Left, outer.Top, std::max(0, outer.Width - frame.Width), std::max(0, outer.Height - frame.Height)};
}

}
