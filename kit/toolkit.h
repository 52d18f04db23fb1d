#pragma once

#include "kit/ansi_string.h"
#include "kit/font_rules.h"
#include "kit/form_frame.h"
#include "kit/graphics.h"

#include <cstddef>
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

// A timer's; 0 is none. Timers stay numbers where widgets are objects:
// every native timer is known by a number (Qt's timer id, a window
// timer's, a page's interval), which its tick comes back with, so a timer
// object would only wrap it, and the toolkit would map the number to it
// all the same.
using Handle = std::uint32_t;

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

// The bounds a widget is made at: an auto-sized label takes its text's
// extent from the top left it was given.
TRect MadeBounds(const WidgetState& state, const TSize& textExtent);

// The native object that shows one control: made by the toolkit, owned by
// the control, and gone with it; a form's goes after its components'.
// Every call is required unless it has a body here: an optional call's
// body is what a toolkit that does not take it stands for, and such a
// toolkit leaves it. The optional ones: Widget::SetName,
// FormWidget::FrameExtent and SetContentExtent, LabelWidget::SetAutoSize,
// DigitsShareWidth and SetTextOfSameExtent.
class Widget {
public:
    virtual ~Widget() = default;

    // For a form: the outer top left on the screen and the client area's
    // size; for the rest: their rectangle in the form's client area.
    virtual void SetBounds(const TRect& bounds) = 0;
    // The component's name in its description, for what finds widgets
    // from outside (a page's scripts, automation); told with the rest of
    // its state. A toolkit with no use for it leaves it.
    virtual void SetName(std::string_view) {}
};

// A widget with a face and a text in a font: a form (its caption), a
// label, a button.
class TextWidget : public Widget {
public:
    // Both answer with the extent of the text as now laid out, on one line
    // in its font. Only a label's answer is used: the others may answer
    // 0 x 0.
    virtual TSize SetText(const AnsiString& text) = 0;
    virtual TSize SetFont(const TFont& font) = 0;
    virtual void SetColor(TColor color) = 0;
};

class FormWidget : public TextWidget {
public:
    // What the frame (border and caption) adds to the client area, as the
    // backend knows it. Where the frame is drawn by someone else (a window
    // manager or compositor, which tells of it only once the window shows;
    // a page, which draws none), the designer's desktop's.
    virtual TSize FrameExtent() { return DesignedFrame; }
    // How far the components reach in the client area: where the client
    // area is smaller, it scrolls. Told again when it changes. A toolkit
    // whose forms scroll by their own measure (a page) leaves it.
    virtual void SetContentExtent(const TSize&) {}
    // The form's tab stops in tab order, each a widget of this form; the
    // first takes the focus when the form is shown.
    virtual void SetTabOrder(const std::vector<Widget*>& stops) = 0;
    // False when a window the form needs could not be made: a toolkit may
    // make its components' windows only when the form is first shown.
    virtual bool Show() = 0;
};

class LabelWidget : public TextWidget {
public:
    // A label sized to its text by the framework: it may take the text's
    // own pixels where its bounds scaled would lose or add one. A toolkit
    // that measures in the units it is told in has nothing to round.
    virtual void SetAutoSize(bool) {}
    // Whether the ten digits of the face the label now shows its text in
    // share one advance width. Where they do, the framework shows a text
    // that changed from the last only in its digits with
    // SetTextOfSameExtent, and keeps the extent it was told. A toolkit that
    // cannot tell has every text measured.
    virtual bool DigitsShareWidth() { return false; }
    // The one path of a reading moved on: the framework has found that
    // only digits changed, and where. The text keeps its extent and need
    // not be laid out again; a toolkit that repaints only the glyphs that
    // changed (Qt's) repaints `changed` alone, with no comparison of its
    // own.
    virtual void SetTextOfSameExtent(const AnsiString& text, TextChange) { SetText(text); }
};

class ButtonWidget : public TextWidget {};

// A lowered box with no face and no text.
class BevelWidget : public Widget {};

// What a toolkit makes: null when the system can make no more windows,
// with the extent of the text it was made with, as SetText answers.
template <class Kind>
struct Made {
    std::unique_ptr<Kind> widget;
    TSize textExtent;
};

// For a toolkit whose widgets take their state in parts at no cost before
// they are first shown: the calls of a live widget, in the order that lays
// the text out once, with the bounds last, fitted to it. Each answers the
// text's extent.
TSize TellMadeState(TextWidget& widget, const WidgetState& state);
TSize TellMadeState(LabelWidget& label, const WidgetState& state);
void TellMadeState(BevelWidget& bevel, const WidgetState& state);

// Every call is required unless it has a body here: an optional call's
// body is what a toolkit that does not take it stands for, and such a
// toolkit leaves it. The optional ones: NewFormFrameExtent,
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

    // Each widget is made once, with the whole state it first shows: a
    // form before its components, which are made in it. Only the form and
    // the buttons are given events: nothing else is clicked or closed.
    // What the frame of a form about to be made adds, as
    // FormWidget::FrameExtent.
    virtual TSize NewFormFrameExtent() { return DesignedFrame; }
    virtual Made<FormWidget> CreateForm(const WidgetState& state, WidgetEvents& events) = 0;
    virtual Made<LabelWidget> CreateLabel(FormWidget& form, const WidgetState& state) = 0;
    virtual Made<ButtonWidget> CreateButton(FormWidget& form, const WidgetState& state, WidgetEvents& events) = 0;
    virtual Made<BevelWidget> CreateBevel(FormWidget& form, const WidgetState& state) = 0;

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
