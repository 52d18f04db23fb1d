#pragma once

#include "kit/platform.h"

namespace fw::posix {

// CLOCK_REALTIME in the local zone. The zone is looked up again at most
// once per second of the clock, so a change of TZ or of the system zone
// shows within a second.
LocalTime ReadLocalClock();

}
