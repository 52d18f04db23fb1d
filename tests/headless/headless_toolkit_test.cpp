// The headless backend's own rules, which every core test takes on trust:
// its timers, its measure, its loops and what it keeps of the calls.
#include "backends/headless/headless_backend.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using fw::headless::HeadlessBackend;
using fw::headless::LoopShape;
using Log = std::vector<std::string>;

// Milliseconds on the platform's clock since it was set at 12:00.
long long ClockMs(HeadlessBackend& backend)
{
    fw::LocalTime t = backend.ReadLocalTime();
    // Counts from 12:00, so 12:00:01.010 gives 1010. The 60LL makes the sum a long long.
    return ((t.hour - 12) * 60LL + t.minute) * 60'000 + t.second * 1000 + t.millisecond;
}

// Timers that write their name and the clock's time on each tick, and may
// do something more then.
class TimerRig {
public:
    // May be called from within a tick, as one case below does to start a second timer.
    void Start(const char* name, unsigned interval, std::function<void()> onTick = {})
    {
        auto ticker = std::make_unique<Ticker>(*this, name, std::move(onTick));
        // The ticker must exist before this call, since the backend is given a reference to it to
        // tick.
        ticker->handle = backend.StartTimer(interval, *ticker);
        handles.push_back(ticker->handle);
        // The list owns the ticker by pointer, so its address holds when the list grows.
        tickers_.push_back(std::move(ticker));
    }
    // What a test writes between its steps.
    void Mark() { log.push_back("|"); }

    HeadlessBackend backend;
    // Open to the tests so that one timer's tick can stop another by its place in the list.
    std::vector<fw::Handle> handles;  // in the order started
    Log log;

private:
    struct Ticker final : fw::TimerEvents {
        Ticker(TimerRig& rig, const char* name, std::function<void()> onTick)
            : rig(rig), name(name), onTick(std::move(onTick))
        {
        }
        void BackendTick() override
        {
            // Written before onTick runs, so the tick's own line comes ahead of anything its
            // action causes. The time is read during the tick, so a late one shows when it was
            // delivered, not when it was due.
            rig.log.push_back(name + "@" + std::to_string(ClockMs(rig.backend)));
            if (onTick)
                onTick();
        }
        TimerRig& rig;
        std::string name;
        std::function<void()> onTick;
        fw::Handle handle = 0;
    };
    std::vector<std::unique_ptr<Ticker>> tickers_;
};

struct TimerCase {
    const char* what;
    void (*run)(TimerRig&);
    // The whole expected log, with "|" where the test made its mark.
    Log ticks;
};

TEST(HeadlessTimers, FireAsAPreciseToolkitTimerWould)
{
    // Advance stands for a loop that is free to deliver ticks as time passes, Stall for one kept
    // busy until the end of the span.
    const TimerCase cases[] = {
        {"the first tick one full period after the start",
         [](TimerRig& r) {
             r.Start("a", 10);
             r.backend.Advance(9);
             // Nothing may stand before this mark, as 9 ms are short of the first period.
             r.Mark();
             r.backend.Advance(1);
         },
         {"|", "a@10"}},
        {"an idle loop delivers every tick when due",
         [](TimerRig& r) {
             r.Start("a", 10);
             r.backend.Advance(35);
         },
         {"a@10", "a@20", "a@30"}},
        {"a stall merges the missed ticks into one, the next a period after it",
         [](TimerRig& r) {
             r.Start("a", 10);
             // The ticks due at 10, 20 and 30 become one at 35. The next comes at 45, a period
             // after that delivery, and not at 40 where the old rhythm would put it.
             r.backend.Stall(35);
             r.Mark();
             r.backend.Advance(10);
         },
         {"a@35", "|", "a@45"}},
        {"a stall that ends as a tick falls due delivers it",
         [](TimerRig& r) {
             r.Start("a", 10);
             r.backend.Stall(10);
             r.Mark();
             r.backend.Advance(10);
         },
         {"a@10", "|", "a@20"}},
        {"a stall that ends on a second due tick merges it too",
         [](TimerRig& r) {
             r.Start("a", 10);
             // The ticks of 10 and 20 are both due by now, yet one is delivered.
             r.backend.Stall(20);
             r.Mark();
             // Reaches 29 with no tick, hence the two marks side by side in the log.
             r.backend.Advance(9);
             r.Mark();
             r.backend.Advance(1);
         },
         {"a@20", "|", "|", "a@30"}},
        {"two timers due together fire the older first",
         [](TimerRig& r) {
             // Both are due at 20, where the timer started first wins although the other has
             // ticked before.
             r.Start("old", 20);
             r.Start("new", 10);
             r.backend.Advance(20);
         },
         {"new@10", "old@20", "new@20"}},
        {"after a stall too, the older first",
         [](TimerRig& r) {
             r.Start("old", 20);
             r.Start("new", 10);
             // The tick that the newer timer missed at 10 merges into its tick at 20, and it still
             // comes second.
             r.backend.Stall(20);
         },
         {"old@20", "new@20"}},
        {"a timer stopped by another's tick in the same stall stays silent",
         [](TimerRig& r) {
             // The handle is looked up when the tick runs, by which time the second timer has been
             // started. Both are due when the stall ends, and stopping the second in the first
             // one's tick must take back its pending tick. Later ticks stop it again without
             // effect.
             r.Start("a", 10, [&r] { r.backend.StopTimer(r.handles[1]); });
             r.Start("b", 10);
             r.backend.Stall(10);
             r.backend.Advance(30);
         },
         {"a@10", "a@20", "a@30", "a@40"}},
        {"a timer started in a tick counts its period from that tick",
         [](TimerRig& r) {
             // The size is 1 only at the first tick, so a single extra timer is started. It starts
             // at 10 and ticks at 15 and 20, and at 20 the older timer goes first.
             r.Start("a", 10, [&r] {
                 if (r.handles.size() == 1)
                     r.Start("c", 5);
             });
             r.backend.Advance(20);
         },
         {"a@10", "c@15", "a@20", "c@20"}},
        {"the clock set by the user moves no timer",
         [](TimerRig& r) {
             r.Start("a", 10);
             // The clock reads 1000 ms later but no period has passed, so the tick still takes 10
             // ms more and reads 1010.
             r.backend.JumpClock(1000);
             r.backend.Advance(10);
         },
         {"a@1010"}},
    };
    for (const TimerCase& c : cases) {
        // A new rig for each case, so its clock starts at 12:00 and no timer is left from the case
        // before.
        TimerRig rig;
        c.run(rig);
        EXPECT_EQ(rig.log, c.ticks) << c.what;
    }
}

// Every byte half the font's height wide and a line 13/11 of it high,
// both rounded up, whichever sign the height has.
TEST(HeadlessExtent, HalfTheHeightABytePerLineThirteenElevenths)
{
    struct Case {
        int height;
        const char* text;
        TSize extent;
    };
    // For -19 half the height is 9.5, so 10 a byte and 50 for five; 19 * 13 / 11 is 22.45, so 23
    // high. An empty text keeps the height of a line, while a height of 0 gives nothing either
    // way.
    for (Case c : {Case{-19, "00:00", {50, 23}}, Case{16, "ab", {16, 19}}, Case{-11, "abc", {18, 13}},
                   Case{-1, "ab", {2, 2}}, Case{-19, "", {0, 23}}, Case{0, "x", {0, 0}}}) {
        TFont font;
        font.Height = c.height;
        TSize extent = fw::headless::HeadlessToolkit::Extent(font, c.text);
        EXPECT_EQ(extent.Width, c.extent.Width) << c.height << " " << c.text;
        EXPECT_EQ(extent.Height, c.extent.Height) << c.height << " " << c.text;
    }
}

struct LoopCase {
    const char* what;
    LoopShape shape;
    // What the test posts before the loop runs.
    void (*post)(HeadlessBackend&, Log&);
    // What stands in the log as soon as RunLoop is back, before the host has run.
    Log whenRunLoopReturned;
    Log whenTheHostIsDone;
};

TEST(HeadlessLoops, TakeThePostedEventsInTheirShape)
{
    // In the first case the loop ends at the first event and "later" stays posted until RunHost
    // takes it. In the last one RunLoop returns with nothing taken, and the host ends the loop
    // before it goes on to "later".
    const LoopCase cases[] = {
        {"a blocking loop ends where an event asks, the later ones left posted",
         LoopShape::Blocking,
         [](HeadlessBackend& b, Log& log) {
             b.Post([&b] { b.QuitLoop(); });
             b.Post([&log] { log.push_back("later"); });
         },
         {"ended"},
         {"ended", "later"}},
        {"a blocking loop out of events waits on: its end never runs",
         LoopShape::Blocking,
         [](HeadlessBackend&, Log& log) { log.push_back("posted nothing"); },
         {"posted nothing"},
         {"posted nothing"}},
        {"a hosted loop returns at once; its host ends it after the asking event",
         LoopShape::Hosted,
         [](HeadlessBackend& b, Log& log) {
             b.Post([&log] { log.push_back("first"); });
             b.Post([&b] { b.QuitLoop(); });
             b.Post([&log] { log.push_back("later"); });
         },
         {},
         {"first", "ended", "later"}},
    };
    for (const LoopCase& c : cases) {
        HeadlessBackend backend(c.shape);
        Log log;
        c.post(backend, log);
        // The function given here is the program's end; it runs when the loop is ended by request,
        // not merely because RunLoop returns.
        backend.RunLoop([&log] { log.push_back("ended"); });
        EXPECT_EQ(log, c.whenRunLoopReturned) << c.what;
        // Called for the blocking shape too, to show what becomes of the events it left.
        backend.RunHost();
        EXPECT_EQ(log, c.whenTheHostIsDone) << c.what;
        bool ended = std::find(log.begin(), log.end(), "ended") != log.end();
        // A loop counts as running until its end has run, so the one that ran out of events still
        // does.
        EXPECT_EQ(backend.LoopRunning(), !ended) << c.what;
    }
}

struct NoEvents : fw::WidgetEvents {};

// The zero size leaves it to the sizing to the text to give the label its extent.
const fw::WidgetState labelState{
    .name = "Label", .bounds = {8, 8, 0, 0}, .text = "00", .font = {}, .color = clBtnFace, .autoSize = true};

std::unique_ptr<fw::FormWidget> MakeForm(HeadlessBackend& backend, NoEvents& events)
{
    fw::WidgetState state;
    state.name = "Form";
    return backend.CreateForm(state, events).widget;
}

using Calls = std::vector<fw::headless::HeadlessToolkit::WidgetCall>;

// The calls are kept up to and with the first showing, and not once time
// has passed: a call after either is not.
TEST(HeadlessRecords, KeepTheCallsUpToTheFirstFrame)
{
    struct Case {
        const char* what;
        void (*after)(HeadlessBackend&, fw::FormWidget&);
        // Names alone, since the form they went to does not exist yet when the table is made; its
        // address is added in the loop below.
        std::vector<std::string_view> calls;  // each to the form
    };
    const Case cases[] = {
        {"nothing yet", [](HeadlessBackend&, fw::FormWidget&) {}, {"CreateWidget"}},
        {"a text told before the first frame",
         [](HeadlessBackend&, fw::FormWidget& f) { f.SetText("1"); },
         {"CreateWidget", "SetText"}},
        {"a text after the showing",
         [](HeadlessBackend&, fw::FormWidget& f) {
             // The showing is itself the last call kept, so ShowWindow is in the list and the text
             // after it is not.
             f.Show();
             f.SetText("1");
         },
         {"CreateWidget", "ShowWindow"}},
        {"a text once time passed on an idle loop",
         [](HeadlessBackend& b, fw::FormWidget& f) {
             // A single millisecond is enough to close the record, even for a form never shown.
             b.Advance(1);
             f.SetText("1");
         },
         {"CreateWidget"}},
        {"a text once time passed on a busy one",
         [](HeadlessBackend& b, fw::FormWidget& f) {
             b.Stall(1);
             f.SetText("1");
         },
         {"CreateWidget"}},
    };
    for (const Case& c : cases) {
        HeadlessBackend backend;
        NoEvents events;
        std::unique_ptr<fw::FormWidget> form = MakeForm(backend, events);
        ASSERT_TRUE(form);
        c.after(backend, *form);
        Calls expected;
        for (std::string_view call : c.calls)
            expected.push_back({call, form.get()});
        EXPECT_EQ(backend.CallsToTheFirstFrame(), expected) << c.what;
    }
}

// Made with its state counts as told it once; only SetText lays the text
// out again.
TEST(HeadlessRecords, CountTheTellingsFromTheMaking)
{
    HeadlessBackend backend;
    NoEvents events;
    std::unique_ptr<fw::FormWidget> form = MakeForm(backend, events);
    std::unique_ptr<fw::LabelWidget> label = backend.CreateLabel(*form, labelState).widget;
    const auto& widget = backend.WidgetOf(label.get());
    struct Step {
        const char* what;
        void (*tell)(fw::LabelWidget&);
        // Totals since the making, so a step that leaves a number as it was did not cause that
        // kind of telling.
        int textChanges, textMeasures, boundsChanges;
    };
    const Step steps[] = {
        {"made", [](fw::LabelWidget&) {}, 1, 1, 1},
        {"a text", [](fw::LabelWidget& l) { l.SetText("01"); }, 2, 2, 1},
        {"a text of the same extent",
         [](fw::LabelWidget& l) {
             // From "01" to "02" the changed digit runs from 1 to 2. The text counts as changed,
             // but the caller vouches for its extent and nothing is measured.
             l.SetTextOfSameExtent("02", {1, 2});
         },
         3, 2, 1},
        {"bounds",
         [](fw::LabelWidget& l) {
             l.SetBounds({8, 8, 20, 23});
         },
         3, 2, 2},
    };
    for (const Step& step : steps) {
        step.tell(*label);
        EXPECT_EQ(widget.textChanges, step.textChanges) << step.what;
        EXPECT_EQ(widget.textMeasures, step.textMeasures) << step.what;
        EXPECT_EQ(widget.boundsChanges, step.boundsChanges) << step.what;
    }
}

// As many widgets as were left are made; each one after fails until the
// limit is lifted. A widget that goes is no longer counted or found.
TEST(HeadlessRecords, MakeAsManyWidgetsAsAreLeft)
{
    HeadlessBackend backend;
    NoEvents events;
    std::unique_ptr<fw::FormWidget> form = MakeForm(backend, events);
    // Set once the form is made, so the form takes none of the two.
    backend.SetWidgetsLeft(2);
    std::vector<std::unique_ptr<fw::LabelWidget>> labels;
    std::vector<bool> made;
    for (int i = 0; i < 4; ++i) {
        labels.push_back(backend.CreateLabel(*form, labelState).widget);
        made.push_back(labels.back() != nullptr);
    }
    // No value lifts the limit, and the next label is made again.
    backend.SetWidgetsLeft(std::nullopt);
    labels.push_back(backend.CreateLabel(*form, labelState).widget);
    made.push_back(labels.back() != nullptr);
    EXPECT_EQ(made, (std::vector<bool>{true, true, false, false, true}));
    // The form and three labels; the two failed attempts add nothing.
    EXPECT_EQ(backend.WidgetCount(), 4u);
    // The address serves as a key to look up after the label is gone and is not followed.
    const fw::Widget* gone = labels.front().get();
    labels.front().reset();
    EXPECT_EQ(backend.WidgetCount(), 3u);
    EXPECT_EQ(backend.FindWidget(gone), nullptr);
}

}
