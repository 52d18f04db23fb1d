/*
 * Answers the platform questions by passing them on to the clock, locale and failure helpers.
 */
#include "platforms/posix/posix_platform.h"

#include "platforms/posix/failure_report.h"
#include "platforms/posix/posix_clock.h"
#include "platforms/posix/posix_locale.h"

#include <cerrno>
#include <clocale>
#include <filesystem>
#include <system_error>

namespace fw::posix {

PosixPlatform::PosixPlatform()
{
    // A C program starts in the "C" locale; without this call the time separator would come from
    // there and not from the user's settings.
    std::setlocale(LC_ALL, "");
}

LocalTime PosixPlatform::ReadLocalTime()
{
    return ReadLocalClock();
}

std::optional<std::string> PosixPlatform::TimeSeparatorText()
{
    return CurrentTimeSeparator();
}

// The name it was started by when the kernel does not say (no /proc).
std::string PosixPlatform::ExecutableName()
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    std::string name = error ? std::string(program_invocation_name) : path.native();
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return name.substr(name.find_last_of('/') + 1);
}

void PosixPlatform::ReportStartFailure(const AnsiString& message)
{
    ReportFailure(message.ToUtf8());
}

}

std::unique_ptr<fw::Platform> fw::NewPlatform()
{
    return std::make_unique<posix::PosixPlatform>();
}
