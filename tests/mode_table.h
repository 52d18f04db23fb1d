#pragma once

#include <ostream>
#include <string>

// The clock reading that tenths and hundredths show in place of the clock.
inline const std::string NotShown = "無法顯示    ";

// What each of the four buttons starts, for the form logic and the window suite:
// the period, the readings on the press and after the first tick.
struct ModeRow {
    int button;  // 0 for Button1
    unsigned interval;
    const char* reset;  // the tick and mixed readings on the press
    std::string start;  // the clock reading on the press
    const char* tickReading;
    std::string clockReading;
    const char* mixedReading;
};

inline const ModeRow ModeRows[] = {
    {0, 60000, "00:00", "00:00", "00:01", "00:01", "00:01"},
    {1, 1000, "00:00:00", "00:00:00", "00:00:01", "00:00:01", "00:00:01"},
    {2, 100, "00:00:00:0", NotShown, "00:00:00:1", NotShown, "00:00:00:1"},
    // Hundredths: the tick reading pads its last field to two places.
    {3, 10, "00:00:00:0", NotShown, "00:00:00: 1", NotShown, "00:00:00:1"},
};

inline void PrintTo(const ModeRow& row, std::ostream* os)
{
    *os << "Button" << row.button + 1;
}
