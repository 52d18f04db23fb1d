#pragma once

#include "kit/platform.h"

namespace fw::windows {

// The program's file name without its folder, in UTF-8; empty when Windows
// does not tell it.
std::string ExecutableFileName();

// The system's local clock and the user's regional settings, through the
// Windows API.
class WindowsPlatform : public Platform {
public:
    LocalTime ReadLocalTime() override;
    // The thread's locale; the toolkit resets it to the user's default
    // before each re-read that a change of settings asks for.
    std::optional<std::string> TimeSeparatorText() override;
    std::string ExecutableName() override;
    // A message box: a program without a console has nowhere else to say it.
    void ReportStartFailure(const AnsiString& message) override;
};

}
