#include "backends/windows/win32_platform.h"

#include "backends/windows/wide_text.h"
#include "framework/program_name.h"

#include <windows.h>

namespace fw::win32 {

LocalTime Win32Platform::ReadLocalTime()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

// Room for one character and its terminator: a longer separator makes the
// call fail, and the rule then gives ":".
std::optional<std::string> Win32Platform::TimeSeparatorText()
{
    char buffer[2] = {};
    int length = GetLocaleInfoA(GetThreadLocale(), LOCALE_STIME, buffer, sizeof buffer);
    if (length <= 0)
        return std::nullopt;
    return std::string(buffer, static_cast<std::size_t>(length - 1));
}

std::string Win32Platform::ExecutableName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::string();
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    int size = WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

void Win32Platform::ReportStartFailure(const AnsiString& message)
{
    MessageBoxW(nullptr, Widen(message).c_str(), Widen(ProgramName).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}

std::unique_ptr<fw::Platform> fw::NewPlatform()
{
    return std::make_unique<win32::Win32Platform>();
}
