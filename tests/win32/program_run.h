#pragma once

// The real program, started from here and watched from outside.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

// The program under test, as a Windows path: the counter.exe beside the
// test program.
std::wstring ProgramPath();

class ProgramRun {
public:
    // Starts the program and waits until it first waits for input.
    explicit ProgramRun(const std::wstring& path = ProgramPath());
    // Ends a program that is still running.
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool Started() const { return process_.hProcess != nullptr; }
    DWORD Id() const { return process_.dwProcessId; }
    // The process's visible top-level window with this title, or of this
    // class when `title` is null; null when none appears in time.
    HWND WaitForWindow(const wchar_t* title, const wchar_t* className = nullptr,
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    HWND WaitForForm() const { return WaitForWindow(L"Form1"); }
    // The exit status, or nullopt while it still runs at the limit.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

private:
    PROCESS_INFORMATION process_{};
};
