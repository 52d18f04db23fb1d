#pragma once

#include "kit/toolkit.h"

#include <vector>

namespace fw {

struct TabStop {
    Widget* widget = nullptr;
    int order = -1;  // -1: never given one
};

// `stops` in the order their controls were made. Given orders go first,
// ascending, ties in that order; the stops never given one follow, in
// that order too.
std::vector<Widget*> TabSequence(std::vector<TabStop> stops);

}
