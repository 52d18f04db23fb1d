#pragma once

#include "kit/ansi_string.h"

#include <memory>
#include <optional>
#include <string>

// What the components need of the operating system: the wall clock, the
// regional settings and what the start routine asks. Nothing here waits.
namespace fw {

struct LocalTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Local wall clock with its millisecond field.
    virtual LocalTime ReadLocalTime() = 0;
    // The regional time separator as text of code page 950; nullopt when
    // the platform has no regional data.
    virtual std::optional<std::string> TimeSeparatorText() = 0;

    // The running executable's file name without its folder, in UTF-8.
    virtual std::string ExecutableName() = 0;
    // Tells the user why the program could not start, when there is no
    // toolkit to show it with.
    virtual void ReportStartFailure(const AnsiString& message) = 0;
};

// Made once by the platform backend chosen at build time.
std::unique_ptr<Platform> NewPlatform();

}
