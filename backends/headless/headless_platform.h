#pragma once

#include "kit/platform.h"
#include "kit/program_name.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fw::headless {

// A virtual wall clock, local time, that moves only when told, and a
// regional separator set by the test.
class HeadlessPlatform : public fw::Platform {
public:
    HeadlessPlatform();

    void SetClock(const fw::LocalTime& time);
    // Moves the clock alone, as a user setting it does.
    void JumpClock(std::int64_t ms);
    // Time passing, as the toolkit's timers see it.
    void Pass(std::int64_t ms) { wallMs_ += ms; }
    // Fields returned as they are, even impossible ones, until cleared.
    void ForceClockFields(std::optional<fw::LocalTime> fields) { forced_ = fields; }
    void SetTimeSeparatorText(std::optional<std::string> text) { separator_ = std::move(text); }

    fw::LocalTime ReadLocalTime() override;
    std::optional<std::string> TimeSeparatorText() override { return separator_; }
    std::string ExecutableName() override { return ProgramName; }
    // The start routine's exit status tells the test of the failure.
    void ReportStartFailure(const AnsiString&) override {}

private:
    std::int64_t wallMs_ = 0;  // local time, ms since 1970-01-01 00:00
    std::optional<fw::LocalTime> forced_;
    std::optional<std::string> separator_ = std::string(":");
};

}
