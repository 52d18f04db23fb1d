#pragma once

// The program's window and the controls that the tests reach, found by
// their places.
#include "program_run.h"

#include <windows.h>

#include <chrono>
#include <string>

struct ProgramWindow {
    HWND form = nullptr;
    HWND application = nullptr;  // the form's owner, which the taskbar shows
    HWND buttons[4] = {};  // 分, 秒, 1/10秒, 1/100秒
    HWND tick = nullptr, clock = nullptr, mixed = nullptr;
};

// Waits for the window of `run` and finds its controls; a failed check of
// the test when one is missing.
void Attach(const ProgramRun& run, ProgramWindow& found);

// Waits until the tick reading has left `from`, and returns what it shows
// then.
std::wstring NextTickReading(const ProgramWindow& on, const std::wstring& from,
                             std::chrono::milliseconds limit = std::chrono::seconds(5));

bool Matches(const std::wstring& text, const wchar_t* pattern);
