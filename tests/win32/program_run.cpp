#include "program_run.h"

#include "window_driver.h"

std::wstring ProgramPath()
{
    // The build tree's path; under Wine drive Z: is the root of the host's
    // file system.
    std::string path = COUNTER_PROGRAM;
    std::wstring windows = path.starts_with('/') ? L"Z:" : L"";
    for (char c : path)
        windows += c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
    return windows;
}

ProgramRun::ProgramRun(const std::wstring& path)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_)) {
        process_ = {};
        return;
    }
    WaitForInputIdle(process_.hProcess, 10000);
}

ProgramRun::~ProgramRun()
{
    if (!Started())
        return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 255);
        WaitForSingleObject(process_.hProcess, 10000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

namespace {

struct WindowSearch {
    DWORD process;
    const wchar_t* title;
    const wchar_t* className;
    HWND found = nullptr;
};

BOOL CALLBACK TakeMatching(HWND window, LPARAM lParam)
{
    auto& search = *reinterpret_cast<WindowSearch*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search.process || !IsWindowVisible(window))
        return TRUE;
    if (search.title && TextOf(window) != search.title)
        return TRUE;
    if (search.className && ClassOf(window) != search.className)
        return TRUE;
    search.found = window;
    return FALSE;
}

}

HWND ProgramRun::WaitForWindow(const wchar_t* title, const wchar_t* className, std::chrono::milliseconds limit) const
{
    WindowSearch search{process_.dwProcessId, title, className};
    if (Started())
        WaitUntil([&] { return !EnumWindows(TakeMatching, reinterpret_cast<LPARAM>(&search)) && search.found; }, limit);
    return search.found;
}

std::optional<DWORD> ProgramRun::WaitForExit(std::chrono::milliseconds limit) const
{
    DWORD status = 0;
    if (!Started() || WaitForSingleObject(process_.hProcess, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0
        || !GetExitCodeProcess(process_.hProcess, &status))
        return std::nullopt;
    return status;
}

