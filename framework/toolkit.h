#pragma once

#include "framework/ansi_string.h"
#include "framework/form_frame.h"
#include "framework/graphics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// What draws the components, delivers their ticks and runs the loop.
// Components call it; it answers only through the event interfaces.
// Every size and place it is told or answers is in pixels at 96 dpi, the
// resolution the descriptions were designed at; the backend scales them
// to the screen's pixels.
namespace fw {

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

class DesktopEvents {
public:
    virtual void BackendSettingsChanged() = 0;

protected:
    ~DesktopEvents() = default;
};

// Everything a widget shows, known before it is made: a native control
// made with it needs no move, font or text again before its first frame.
struct WidgetState {
    // As SetName's.
    std::string_view name;
    // As SetBounds's; an auto-sized label's width and height are its text's.
    TRect bounds;
    AnsiString text;
    TFont font;
    // As SetColor's; none for a bevel, which has no face.
    std::optional<TColor> color;
    // As SetAutoSize's; a label's only.
    std::optional<bool> autoSize;
};

// What an error box shows beside its text, and the buttons it is
// answered with; its text and caption are given with it.
enum class BoxIcon { Error, Warning, Information };
enum class BoxButtons { Ok, OkCancel };
struct BoxStyle {
    BoxIcon icon;
    BoxButtons buttons;
    bool operator==(const BoxStyle&) const = default;
};

struct MadeWidget {
    // 0 when the system can make no more windows.
    Handle handle = 0;
    // As SetText answers for the text it was made with.
    TSize textExtent;
};

// The bounds a widget is made at: an auto-sized label takes its text's
// extent from the top left it was given.
TRect MadeBounds(const WidgetState& state, const TSize& textExtent);

class Toolkit;

// For a toolkit whose widgets take their state in parts at no cost before
// they are first shown: the calls of a live widget, in the order that lays
// the text out once, with the bounds last, fitted to it.
MadeWidget TellMadeState(Toolkit& toolkit, Handle handle, const WidgetState& state);

// Every call is required unless it has a body here: an optional call's
// body is what a toolkit that does not take it stands for, and such a
// toolkit leaves it. The optional ones: FrameExtent, SetContentExtent,
// DigitsShareWidth with SetTextOfSameExtent, SetAutoSize, SetName,
// ReleaseMouseCapture, SetApplicationIcon and SetApplicationTitle.
class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Where the toolkit tells of what the desktop announces to the program
    // as a whole; given once, at the start.
    virtual void SetDesktopEvents(DesktopEvents& events) = 0;

    // Returns 0 when no timer is left. The first tick comes one full period
    // after the start; late ticks are merged into one.
    virtual Handle StartTimer(unsigned intervalMs, TimerEvents& events) = 0;
    virtual void StopTimer(Handle timer) = 0;

    // Made once, with the whole state it first shows; a form before its
    // components. FrameExtent(0) answers what the frame of a form about to
    // be made adds.
    virtual MadeWidget CreateWidget(WidgetKind kind, Handle parent, const WidgetState& state,
                                    WidgetEvents& events) = 0;
    virtual void DestroyWidget(Handle widget) = 0;
    // What a form's frame (border and caption) adds to its client area,
    // as the backend knows it. Where the frame is drawn by someone else (a
    // window manager or compositor, which tells of it only once the window
    // shows; a page, which draws none), the designer's desktop's.
    virtual TSize FrameExtent(Handle) { return DesignedFrame; }
    // For a form: the outer top left on the screen and the client area's
    // size; for the rest: their rectangle in the form's client area.
    virtual void SetBounds(Handle widget, const TRect& bounds) = 0;
    // How far a form's components reach in its client area: where the
    // client area is smaller, it scrolls. Told again when it changes. A
    // toolkit whose forms scroll by their own measure (a page) leaves it.
    virtual void SetContentExtent(Handle, const TSize&) {}
    // Both answer with the extent of the widget's text as now laid out, on
    // one line in its font. Only a label's answer is used: other kinds may
    // answer 0 x 0.
    virtual TSize SetText(Handle widget, const AnsiString& text) = 0;
    virtual TSize SetFont(Handle widget, const TFont& font) = 0;
    // Whether the ten digits of the face a label now shows its text in
    // share one advance width. Where they do, the framework shows a text
    // that changed from the last only in its digits with
    // SetTextOfSameExtent, which need not lay it out again, and keeps the
    // extent it was told. A toolkit that cannot tell has every text
    // measured.
    virtual bool DigitsShareWidth(Handle) { return false; }
    virtual void SetTextOfSameExtent(Handle label, const AnsiString& text) { SetText(label, text); }
    // The face of a form or label; a bevel has none and is never told.
    virtual void SetColor(Handle widget, TColor color) = 0;
    // A label sized to its text by the framework: it may take the text's
    // own pixels where its bounds scaled would lose or add one. A toolkit
    // that measures in the units it is told in has nothing to round.
    virtual void SetAutoSize(Handle, bool) {}
    // A form's tab stops in tab order; the first takes the focus when the
    // form is shown.
    virtual void SetTabOrder(Handle form, const std::vector<Handle>& stops) = 0;
    // The component's name in its description, for what finds widgets
    // from outside (a page's scripts, automation); told with the rest of
    // its state. A toolkit with no use for it leaves it.
    virtual void SetName(Handle, std::string_view) {}
    // False when a window the form needs could not be made: a toolkit may
    // make its components' windows only when the form is first shown.
    virtual bool ShowWindow(Handle form) = 0;

    // Runs the loop until QuitLoop, then `ended`; exceptions never pass
    // through it. A toolkit whose loop blocks calls `ended` before it
    // returns; one served by a host that owns the loop returns at once and
    // calls `ended` once the event that asked for the end has returned
    // (LoopEnd, loop_end.h).
    virtual void RunLoop(std::function<void()> ended) = 0;
    virtual void QuitLoop() = 0;
    // Modal over the program; ticks and repaints go on behind it, and a
    // further box opens over an open one. It shows the icon and buttons of
    // `style`, whichever the toolkit would choose itself. `closed` runs
    // once the box has been answered, by any of its buttons: before
    // ErrorBox returns where the box blocks, later where a host owns the
    // loop or the box waits for the current tick to end.
    virtual void ErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style,
                          std::function<void()> closed) = 0;
    // Where a capture ends with the press that took it (a page's pointer
    // capture), there is none to release.
    virtual void ReleaseMouseCapture() {}
    // An image file's bytes; windows without an icon of their own show it.
    // A toolkit whose windows show an icon of the program's resources (the
    // Windows one's) leaves it.
    virtual void SetApplicationIcon(std::string_view) {}
    // What the desktop names the program by apart from its windows'
    // captions, as a taskbar button; a desktop that knows a program only
    // by its windows has nothing to show it on.
    virtual void SetApplicationTitle(const AnsiString&) {}
};

// Made once by the toolkit backend chosen at build time. Throws Exception
// when the desktop cannot be reached.
std::unique_ptr<Toolkit> NewToolkit();

}
