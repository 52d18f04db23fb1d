#pragma once

#include "kit/ansi_string.h"

// Days since 30 December 1899 in the integer part, the time of day as a
// fraction of 86,400,000 ms in the fractional part.
class TDateTime {
public:
    TDateTime() = default;
    TDateTime(double value) : Val(value) {}
    operator double() const { return Val; }

    double Val = 0.0;
};

// Both throw EConvertError for a field outside its range.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);

// The local wall clock; jumps with the system clock, time zone and DST.
TDateTime CurrentTime();

// Writes a duration within its day by a pattern of "hh", "nn", "ss" and ":",
// the last standing for the program's time separator.
AnsiString FormatDuration(const AnsiString& pattern, TDateTime duration);
