/*
 * Answers the toolkit's questions about the clock, the regional settings and the program's own
 * name with Windows API calls, and shows a start failure to the user. NewPlatform hands the caller
 * the one object that does this.
 */
#include "platforms/windows/windows_platform.h"

#include "kit/program_name.h"
#include "platforms/windows/text_conversion.h"
#include "platforms/windows/wide_text.h"

#include <windows.h>

namespace fw::windows {

LocalTime WindowsPlatform::ReadLocalTime()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

// Room for one character and its terminator: a longer separator makes the
// call fail, and the rule then gives ":".
std::optional<std::string> WindowsPlatform::TimeSeparatorText()
{
    char buffer[2] = {};
    int length = GetLocaleInfoA(GetThreadLocale(), LOCALE_STIME, buffer, sizeof buffer);
    if (length <= 0)
        return std::nullopt;
    // The length counts the terminator: ":" gives 2, of which one character is kept.
    return std::string(buffer, static_cast<std::size_t>(length - 1));
}

std::string ExecutableFileName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::string();
        // A full buffer means a path cut short, so the room doubles, from 260 to 520 and on, until
        // the length is smaller.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // Without a separator npos + 1 wraps to 0, which keeps the whole path.
    std::wstring_view name = std::wstring_view(path).substr(path.find_last_of(L"\\/") + 1);
    return FromWide(CP_UTF8, name, Unmappable::Replace).value_or(std::string());
}

std::string WindowsPlatform::ExecutableName()
{
    return ExecutableFileName();
}

void WindowsPlatform::ReportStartFailure(const AnsiString& message)
{
    MessageBoxW(nullptr, Widen(message).c_str(), Widen(ProgramName).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}

std::unique_ptr<fw::Platform> fw::NewPlatform()
{
    return std::make_unique<windows::WindowsPlatform>();
}
