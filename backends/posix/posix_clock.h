#pragma once

#include "framework/backend.h"

namespace fw::posix {

// CLOCK_REALTIME in the local zone, with the zone looked up afresh on every
// call so that a change of TZ or of the system zone shows at once.
LocalTime ReadLocalClock();

}
