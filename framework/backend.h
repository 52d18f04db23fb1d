#pragma once

#include "framework/ansi_string.h"
#include "framework/graphics.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The one narrow interface between the components and what draws them,
// keeps time and delivers ticks. Components call it; it answers through
// the two event interfaces below and through ReadRegionalSettings().
namespace fw {

struct LocalTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

using Handle = std::uint32_t;  // 0 is no handle
enum class WidgetKind { Form, Label, Button, Bevel };

class WidgetEvents {
public:
    virtual void BackendClicked() {}
    virtual void BackendCloseRequested() {}

protected:
    ~WidgetEvents() = default;
};

class TimerEvents {
public:
    virtual void BackendTick() = 0;

protected:
    ~TimerEvents() = default;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Local wall clock with its millisecond field.
    virtual LocalTime ReadLocalTime() = 0;
    // The regional time separator as text of code page 950; nullopt when
    // the platform has no regional data.
    virtual std::optional<std::string> TimeSeparatorText() = 0;

    // Returns 0 when no timer is left. The first tick comes one full period
    // after the start; late ticks are merged into one.
    virtual Handle StartTimer(unsigned intervalMs, TimerEvents& events) = 0;
    virtual void StopTimer(Handle timer) = 0;

    virtual Handle CreateWidget(WidgetKind kind, Handle parent, WidgetEvents& events) = 0;
    virtual void DestroyWidget(Handle widget) = 0;
    // For a form: its outer rectangle on the screen; for the rest: their
    // rectangle in the form's client area.
    virtual void SetBounds(Handle widget, const TRect& bounds) = 0;
    virtual void SetText(Handle widget, const AnsiString& text) = 0;
    virtual void SetFont(Handle widget, const TFont& font) = 0;
    virtual void SetColor(Handle widget, TColor color) = 0;
    virtual void SetTabOrder(Handle widget, int order) = 0;
    virtual TSize TextExtent(const TFont& font, const AnsiString& text) = 0;
    virtual void ShowWindow(Handle form) = 0;

    // Runs until QuitLoop; exceptions never pass through it.
    virtual void RunLoop() = 0;
    virtual void QuitLoop() = 0;
    // Modal over the program; ticks and repaints go on behind it.
    virtual void ErrorBox(const AnsiString& text, const AnsiString& caption) = 0;
    virtual void ReleaseMouseCapture() = 0;
    // An image file's bytes; windows without an icon of their own show it.
    virtual void SetApplicationIcon(std::string_view image) = 0;
};

// Installs the backend and reads the regional settings from it, as the
// runtime does at its start. Ownership stays with the caller.
void InitRuntime(Backend& backend);
void ShutdownRuntime();
Backend& CurrentBackend();

}
