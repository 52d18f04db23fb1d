#pragma once

#include "backends/headless/headless_platform.h"
#include "kit/form_frame.h"
#include "kit/loop_end.h"
#include "kit/toolkit.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw::headless {

// The two shapes of a loop: one that blocks until the program ends, as on
// a desktop, and one that a host owns, as in a browser, where the entry
// point returns and nothing waits.
enum class LoopShape { Blocking, Hosted };

// Timers on a monotonic time that moves only when told, firing as it is
// advanced, and widgets that are records to inspect. Time that passes
// moves the platform's wall clock with it.
//
// What the user and the system do can be posted as events, in order: a
// blocking loop, and every box open in it, takes them as it runs; a hosted
// one leaves them to RunHost, after the entry point has returned. The same
// events thus drive both shapes.
class HeadlessToolkit : public fw::Toolkit {
public:
    enum class Kind { Form, Label, Button, Bevel };
    // What a widget was made with and told since, kept by the widget: it
    // goes with it.
    struct Widget {
        Kind kind = Kind::Label;
        // The form that holds it; none for a form.
        const fw::Widget* parent = nullptr;
        // A form's and a button's: nothing else is clicked or closed.
        fw::WidgetEvents* events = nullptr;
        std::string name;
        TRect bounds;
        AnsiString text;
        TFont font;
        std::optional<TColor> color;  // never told: none
        std::optional<bool> autoSize;
        // A form's: its tab stops in order, its components' extent.
        std::vector<fw::Widget*> tabStops;
        std::optional<TSize> contentExtent;
        int contentExtentChanges = 0;
        bool visible = false;
        int textChanges = 0;
        // Of the text changes, those that laid the text out again.
        int textMeasures = 0;
        // A label's: the span the last text was told with where it kept the
        // extent; none once a text was measured.
        std::optional<fw::TextChange> sameExtentChange;
        int boundsChanges = 0;
    };

    // One call that reached a widget, in the order of the calls, up to and
    // with the first ShowWindow, the first frame: what a test reads to see
    // that nothing was made or placed twice before it. Calls after it, or
    // once time has first passed, are not kept, so that long runs do not
    // grow.
    struct WidgetCall {
        std::string_view what;
        const fw::Widget* widget;
        bool operator==(const WidgetCall&) const = default;
    };

    struct ErrorBoxRecord {
        AnsiString text;
        AnsiString caption;
        fw::BoxStyle style;
        bool open = true;
        // Where the host answers it: what runs once OK is pressed.
        std::function<void()> closed;
    };

    // The keys a form takes, by the dialog rules of a desktop: Tab moves
    // the focus to the next of the tab stops the form was told, Space and
    // Enter click the focused button, and Escape clicks none, as no button
    // of a form here is its cancel button.
    enum class Key { Tab, Space, Enter, Escape };
    struct KeyRecord {
        Key key;
        enum class Did { Nothing, MovedFocus, Clicked } did;
        // Where the focus went, or what was clicked; null for nothing.
        const fw::Widget* widget;
        bool operator==(const KeyRecord&) const = default;
    };

    explicit HeadlessToolkit(HeadlessPlatform& clock, LoopShape shape = LoopShape::Blocking)
        : clock_(clock), shape_(shape)
    {
    }

    void Post(std::function<void()> event) { posted_.push_back(std::move(event)); }
    // The host's loop: the posted events one at a time, each followed by
    // the end of the loop when it asked for one.
    void RunHost();
    // True from RunLoop until the end of the loop has run.
    bool LoopRunning() const { return loop_.Running(); }

    // Every byte is half the font's height wide; lines are 13/11 of it high.
    static TSize Extent(const TFont& font, const AnsiString& text);
    // What DigitsShareWidth answers: as Extent measures, unless set as for
    // a face whose digits differ in width.
    void SetDigitsShareWidth(bool share) { digitsShareWidth_ = share; }

    // Time passes with the loop idle: every tick is delivered when due.
    void Advance(std::int64_t ms);
    // Time passes with the loop busy: afterwards each overdue timer fires
    // once, its missed ticks merged.
    void Stall(std::int64_t ms);

    // While set, every start of a timer fails as on a platform out of timers.
    void SetNoTimerLeft(bool none) { noTimerLeft_ = none; }
    // How many more widgets can be made before each creation fails as on a
    // system out of windows; none when unset.
    void SetWidgetsLeft(std::optional<int> left) { widgetsLeft_ = left; }
    // While set, every showing of a form fails, as where a window that a
    // toolkit makes only then could not be made; the form stays unseen.
    void SetShowRefused(bool refused) { showRefused_ = refused; }
    std::size_t RunningTimers() const { return timers_.size(); }
    // The frame every form answers; the designer's unless set.
    void SetFrame(TSize frame) { frame_ = frame; }

    // The desktop says the regional settings changed.
    void AnnounceSettingsChange();

    // The record of a widget this toolkit made that is still there; throws
    // std::out_of_range for any other (null, or one gone).
    const Widget& WidgetOf(const fw::Widget* widget) const;
    // Null for any other.
    const Widget* FindWidget(const fw::Widget* widget) const;
    const std::vector<WidgetCall>& CallsToTheFirstFrame() const { return calls_; }
    std::size_t WidgetCount() const { return made_.size(); }
    // Input for the forms, which a box leaves inert while it is open.
    void Click(const fw::Widget* widget);
    void CloseWindow(const fw::Widget* form);
    // To the control of the form that has the focus; a key behind a box
    // does nothing.
    void PressKey(const fw::Widget* form, Key key);
    // The control that has the keyboard focus: the form's first tab stop
    // once it is shown, then wherever the keys took it; null for none.
    const fw::Widget* Focus() const { return focus_; }
    const std::vector<KeyRecord>& KeysPressed() const { return keys_; }
    // The newest open box is answered with OK.
    void PressOk();
    const std::vector<ErrorBoxRecord>& ErrorBoxes() const { return errorBoxes_; }
    std::size_t OpenBoxes() const;
    const AnsiString& ApplicationTitle() const { return applicationTitle_; }
    // How often the program asked for the mouse capture to end.
    int CaptureReleases() const { return captureReleases_; }

    void SetDesktopEvents(fw::DesktopEvents& events) override { desktop_ = &events; }
    fw::Handle StartTimer(unsigned intervalMs, fw::TimerEvents& events) override;
    void StopTimer(fw::Handle timer) override;
    // The state made with counts as told once.
    TSize NewFormFrameExtent() override { return frame_; }
    fw::Made<fw::FormWidget> CreateForm(const fw::WidgetState& state, fw::WidgetEvents& events) override;
    fw::Made<fw::LabelWidget> CreateLabel(fw::FormWidget& form, const fw::WidgetState& state) override;
    fw::Made<fw::ButtonWidget> CreateButton(fw::FormWidget& form, const fw::WidgetState& state,
                                            fw::WidgetEvents& events) override;
    fw::Made<fw::BevelWidget> CreateBevel(fw::FormWidget& form, const fw::WidgetState& state) override;
    void RunLoop(std::function<void()> ended) override;
    void QuitLoop() override;
    // A blocking box takes the posted events until it is answered, and is
    // answered at once when none is left, as a user with nothing else to
    // do would.
    void ErrorBox(const AnsiString& text, const AnsiString& caption, fw::BoxStyle style,
                  std::function<void()> closed) override;
    void ReleaseMouseCapture() override { ++captureReleases_; }
    void SetApplicationTitle(const AnsiString& title) override { applicationTitle_ = title; }

private:
    // A widget of the toolkit's and its record; the kinds are in the
    // source.
    class Recorded;
    template <class Seam>
    class Base;
    template <class Seam>
    class Text;
    class Form;
    class Label;

    template <class Made>
    fw::Made<typename Made::Interface> Make(Kind kind, const fw::Widget* parent, fw::WidgetEvents* events,
                                            const fw::WidgetState& state);
    void Log(std::string_view what, const fw::Widget* widget)
    {
        if (!pastFirstFrame_)
            calls_.push_back({what, widget});
    }
    bool Show(Widget& form);
    void Forget(const Recorded& widget);

    struct Timer {
        unsigned interval;
        std::int64_t due;
        fw::TimerEvents* events;
    };

    // An event from outside the program; a hosted loop ends after it when
    // it asked to.
    void Deliver(const std::function<void()>& event);
    bool RunNextPosted();

    // The timer due first (the older one on a tie), if due by `limit`.
    std::optional<fw::Handle> NextDue(std::int64_t limit) const;
    void Fire(fw::Handle handle);
    void AdvanceBy(std::int64_t ms);
    void StallBy(std::int64_t ms);
    void PassTo(std::int64_t monotonic);

    HeadlessPlatform& clock_;
    fw::DesktopEvents* desktop_ = nullptr;
    std::int64_t monotonic_ = 0;
    std::map<fw::Handle, Timer> timers_;
    fw::Handle nextTimer_ = 1;
    bool noTimerLeft_ = false;
    std::optional<int> widgetsLeft_;
    bool showRefused_ = false;
    TSize frame_ = fw::DesignedFrame;
    bool digitsShareWidth_ = true;
    // The widgets made and not yet gone, for what a test asks.
    std::vector<const Recorded*> made_;
    std::vector<WidgetCall> calls_;
    bool pastFirstFrame_ = false;
    std::vector<ErrorBoxRecord> errorBoxes_;
    const fw::Widget* focus_ = nullptr;
    std::vector<KeyRecord> keys_;
    AnsiString applicationTitle_;
    int captureReleases_ = 0;

    LoopShape shape_;
    std::deque<std::function<void()>> posted_;
    fw::LoopEnd loop_;
};

}
