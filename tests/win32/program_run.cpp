#include "program_run.h"

#include "assistive_access.h"

std::wstring ProgramPath()
{
    // The build puts a copy beside the tests, so that the build tree runs
    // wherever it is copied to.
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"counter.exe";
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
