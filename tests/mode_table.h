#pragma once

#include <ostream>
#include <string>

// What each of the four buttons starts, for the form logic and the window suite:
// the period, the readings on the press and after the first tick. The rows
// are in mode_rows.inc, which the page tests read too.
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
#define MODE_ROW(...) {__VA_ARGS__},
#include "mode_rows.inc"
#undef MODE_ROW
};

// The clock reading that tenths and hundredths show in place of the clock.
inline const std::string NotShown = ModeRows[2].start;

inline void PrintTo(const ModeRow& row, std::ostream* os)
{
    *os << "Button" << row.button + 1;
}
