#include "framework/tab_order.h"

#include <algorithm>
#include <climits>

namespace fw {

std::vector<Widget*> TabSequence(std::vector<TabStop> stops)
{
    auto key = [](const TabStop& stop) { return stop.order < 0 ? INT_MAX : stop.order; };
    std::stable_sort(stops.begin(), stops.end(), [key](const TabStop& a, const TabStop& b) { return key(a) < key(b); });
    std::vector<Widget*> sequence;
    sequence.reserve(stops.size());
    for (const TabStop& stop : stops)
        sequence.push_back(stop.widget);
    return sequence;
}

}
