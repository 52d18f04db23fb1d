#pragma once

// Windows of any process, read and driven as an assistive tool does: found
// by their place, their texts read by WM_GETTEXT, buttons pressed by
// BM_CLICK and keys sent as input.
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

// True as soon as `condition` holds, false if it still fails at the limit.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10));

// The child window whose top left corner lies at `place` of the parent's
// client area, or null.
HWND ChildAt(HWND parent, POINT place);
std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
// Returns once the window's thread has handled the click.
void Click(HWND button);
// A key pressed and released, with `modifier` (VK_MENU, VK_CONTROL...)
// held when not 0, as the keyboard delivers it to the window that has the
// focus, `form` brought to the front first.
void PressKey(HWND form, WORD key, WORD modifier = 0);
