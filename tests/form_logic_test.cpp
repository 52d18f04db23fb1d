#include "headless_fixture.h"
#include "mode_table.h"

#include "framework/sysutils.h"

#include <array>
#include <cstdint>
#include <ostream>

namespace {

// A time on the virtual clock as a TDateTime: the day's number since
// 1899-12-30 and the milliseconds since its midnight.
double Serial(int day, std::int64_t ms)
{
    return day + ms / 86'400'000.0;
}

class ModeStart : public FormTest, public ::testing::WithParamInterface<ModeRow> {
protected:
    TButton* ButtonFor(int n) { return std::array{form->Button1, form->Button2, form->Button3, form->Button4}[n]; }
};

TEST_P(ModeStart, ResetsTheReadingsAndStartsTheTimer)
{
    const ModeRow& c = GetParam();
    backend.SetClock({2026, 5, 5, 8, 0, 0, 0});
    Click(ButtonFor(c.button));
    EXPECT_EQ(Utf8(form->Label1->Caption()), c.reset);
    EXPECT_EQ(Utf8(form->Label4->Caption()), c.reset);
    EXPECT_EQ(Utf8(form->Label2->Caption()), c.start);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), c.interval);
    EXPECT_EQ(backend.RunningTimers(), 1u);
    EXPECT_EQ(TForm1Access::Mode(*form), c.button);
    EXPECT_EQ(TForm1Access::StartTime(*form).Val, Serial(46147, 8 * 3'600'000));  // 2026-05-05 08:00

    // Nothing moves until one full period has passed.
    backend.Advance(c.interval - 1);
    EXPECT_EQ(Utf8(form->Label1->Caption()), c.reset);
    backend.Advance(1);
    EXPECT_EQ(Utf8(form->Label1->Caption()), c.tickReading);
    EXPECT_EQ(Utf8(form->Label2->Caption()), c.clockReading);
    EXPECT_EQ(Utf8(form->Label4->Caption()), c.mixedReading);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeStart, ::testing::ValuesIn(ModeRows),
                         [](const auto& info) { return "Button" + std::to_string(info.param.button + 1); });

TEST_F(FormTest, HundredthsKeepTheirOwnSubSecondDigits)
{
    Click(form->Button4);
    backend.Advance(70);
    EXPECT_EQ(Utf8(form->Label1->Caption()), "00:00:00: 7");
    EXPECT_EQ(Utf8(form->Label4->Caption()), "00:00:00:7");
    backend.Advance(930);
    EXPECT_EQ(Utf8(form->Label1->Caption()), "00:00:01: 0");
    EXPECT_EQ(Utf8(form->Label4->Caption()), "00:00:01:0");
    EXPECT_EQ(Utf8(form->Label2->Caption()), NotShown);
}

TEST_F(FormTest, PressingTheRunningModeAgainRestartsIt)
{
    Click(form->Button2);
    backend.Advance(5500);
    EXPECT_EQ(Utf8(form->Label1->Caption()), "00:00:05");
    Click(form->Button2);
    EXPECT_EQ(TForm1Access::FuncCount(*form), 0);
    EXPECT_EQ(TForm1Access::MixCount(*form), 0);
    EXPECT_EQ(TForm1Access::StartTime(*form).Val, Serial(46023, 12 * 3'600'000 + 5'500));  // 2026-01-01 12:00:05.5
    EXPECT_EQ(Utf8(form->Label1->Caption()), "00:00:00");
    backend.Advance(999);
    EXPECT_EQ(Utf8(form->Label1->Caption()), "00:00:00");
    backend.Advance(1);
    EXPECT_EQ(Utf8(form->Label1->Caption()), "00:00:01");
    EXPECT_EQ(Utf8(form->Label2->Caption()), "00:00:01");
    EXPECT_EQ(backend.RunningTimers(), 1u);
}

TEST_F(FormTest, SwitchingFromTenthsToSecondsShowsTheClockAgain)
{
    Click(form->Button3);
    backend.Advance(2000);
    EXPECT_EQ(Utf8(form->Label2->Caption()), NotShown);
    Click(form->Button2);
    EXPECT_EQ(Utf8(form->Label2->Caption()), "00:00:00");
    backend.Advance(3000);
    EXPECT_EQ(Utf8(form->Label2->Caption()), "00:00:03");
}

TEST_F(FormTest, ClockSetBackShowsTheDistanceFromTheStart)
{
    Click(form->Button2);
    backend.Advance(10'000);
    backend.JumpClock(-90 * 60 * 1000);
    backend.Advance(1000);
    // 11 s after the start by the ticks; 89:49 before it by the clock.
    EXPECT_EQ(Utf8(form->Label1->Caption()), "00:00:11");
    EXPECT_EQ(Utf8(form->Label2->Caption()), "01:29:49");
    EXPECT_EQ(Utf8(form->Label4->Caption()), "01:29:49");
}

TEST_F(FormTest, MergedLateTicksMakeTheTickReadingLag)
{
    Click(form->Button4);
    backend.Advance(500);
    backend.Stall(1000);  // a busy loop: a hundred ticks become one
    backend.Advance(500);
    EXPECT_EQ(Utf8(form->Label1->Caption()), "00:00:01: 1");
    EXPECT_EQ(Utf8(form->Label4->Caption()), "00:00:02:1");
}

TEST_F(FormTest, NoTimerLeft)
{
    Click(form->Button2);
    backend.Advance(3000);
    backend.SetNoTimerLeft(true);
    backend.SetClock({2026, 7, 1, 9, 0, 0, 0});
    Click(form->Button3);

    ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
    EXPECT_EQ(backend.ErrorBoxes()[0].text.bytes(), "Not enough timers available.");
    EXPECT_EQ(Utf8(form->Label1->Caption()), "00:00:00:0");
    EXPECT_EQ(Utf8(form->Label2->Caption()), NotShown);
    EXPECT_EQ(TForm1Access::StartTime(*form).Val, Serial(46204, 9 * 3'600'000));  // 2026-07-01 09:00
    EXPECT_EQ(TForm1Access::Mode(*form), TForm1::Seconds);
    EXPECT_EQ(form->Timer1->Interval(), 1000u);
    EXPECT_EQ(backend.RunningTimers(), 0u);

    backend.SetNoTimerLeft(false);
    Click(form->Button3);
    EXPECT_EQ(TForm1Access::Mode(*form), TForm1::Tenths);
    backend.Advance(100);
    EXPECT_EQ(Utf8(form->Label1->Caption()), "00:00:00:1");
}

using Backend = fw::headless::HeadlessBackend;

// A change to the timer half-way through a 1000 ms period: what it keeps,
// whether it ran out of timers, and when the next tick comes.
struct TimerChange {
    const char* what;
    void (*change)(TTimer&, Backend&);
    bool outOfTimers;
    bool enabled;
    unsigned interval;
    std::int64_t nextTick;  // ms after the change; 0 where no timer runs
};

void PrintTo(const TimerChange& c, std::ostream* os)
{
    *os << c.what;
}

const TimerChange timerChanges[] = {
    {"switched on while on", [](TTimer& t, Backend&) { t.SetEnabled(true); }, false, true, 1000, 500},
    {"the period it has", [](TTimer& t, Backend&) { t.SetInterval(1000); }, false, true, 1000, 500},
    {"a new period", [](TTimer& t, Backend&) { t.SetInterval(2000); }, false, true, 2000, 2000},
    {"switched off and on again",
     [](TTimer& t, Backend&) {
         t.SetEnabled(false);
         t.SetEnabled(true);
     },
     false, true, 1000, 1000},
    {"switched off", [](TTimer& t, Backend&) { t.SetEnabled(false); }, false, false, 1000, 0},
    {"period 0", [](TTimer& t, Backend&) { t.SetInterval(0); }, false, true, 0, 0},
    {"no handler", [](TTimer& t, Backend&) { t.SetOnTimer(nullptr); }, false, true, 1000, 0},
    {"a new period with no timer left",
     [](TTimer& t, Backend& b) {
         b.SetNoTimerLeft(true);
         t.SetInterval(2000);
     },
     true, true, 2000, 0},
    {"switched on with no timer left",
     [](TTimer& t, Backend& b) {
         t.SetEnabled(false);
         b.SetNoTimerLeft(true);
         t.SetEnabled(true);
     },
     true, true, 1000, 0},
    {"the period it has, with no timer left",
     [](TTimer& t, Backend& b) {
         b.SetNoTimerLeft(true);
         t.SetInterval(1000);
     },
     false, true, 1000, 500},
    {"switched on while on, with no timer left",
     [](TTimer& t, Backend& b) {
         b.SetNoTimerLeft(true);
         t.SetEnabled(true);
     },
     false, true, 1000, 500},
    {"switched off with no timer left",
     [](TTimer& t, Backend& b) {
         b.SetNoTimerLeft(true);
         t.SetEnabled(false);
     },
     false, false, 1000, 0},
    // Nothing starts while the description is read, however its switch,
    // period and handler arrive; the timer starts once it has been read.
    {"while its description is read",
     [](TTimer& t, Backend& b) {
         t.SetEnabled(false);
         t.BeginLoading();
         b.SetNoTimerLeft(true);
         t.SetEnabled(true);
         t.SetInterval(300);
         b.SetNoTimerLeft(false);
         t.Loaded();
     },
     false, true, 300, 300},
};

class TimerChanges : public FormTest, public ::testing::WithParamInterface<TimerChange> {};

TEST_P(TimerChanges, RestartOnlyOnAChangeAndRunOnlyWithAPeriodTheSwitchOnAndAHandler)
{
    const TimerChange& c = GetParam();
    TTimer& timer = *form->Timer1;
    Click(form->Button2);
    backend.Advance(500);
    bool outOfTimers = false;
    try {
        c.change(timer, backend);
    } catch (const EOutOfResources& error) {
        outOfTimers = true;
        EXPECT_EQ(error.Message().bytes(), "Not enough timers available");
    }
    backend.SetNoTimerLeft(false);
    EXPECT_EQ(outOfTimers, c.outOfTimers);
    EXPECT_EQ(timer.Enabled(), c.enabled);
    EXPECT_EQ(timer.Interval(), c.interval);
    EXPECT_EQ(timer.Running(), c.nextTick != 0);
    // Before any time passes: a timer of period 0 would tick for ever.
    ASSERT_EQ(backend.RunningTimers(), c.nextTick != 0 ? 1u : 0u);
    std::int64_t wait = c.nextTick != 0 ? c.nextTick : 10'000;
    backend.Advance(wait - 1);
    EXPECT_EQ(TForm1Access::FuncCount(*form), 0);
    backend.Advance(1);
    EXPECT_EQ(TForm1Access::FuncCount(*form), c.nextTick != 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, TimerChanges, ::testing::ValuesIn(timerChanges));

// A click on a button without a handler is no error.
TEST_F(FormTest, AClickWithoutAHandlerDoesNothing)
{
    form->Button1->OnClick = nullptr;
    Click(form->Button1);
    EXPECT_TRUE(backend.ErrorBoxes().empty());
    EXPECT_EQ(Utf8(form->Label1->Caption()), "use Function");
}

TEST_F(FormTest, ExceptionInATickDoesNotStopTheTimer)
{
    Click(form->Button2);
    backend.ForceClockFields(fw::LocalTime{2026, 1, 1, 25, 0, 0, 0});
    backend.Advance(2000);
    ASSERT_EQ(backend.ErrorBoxes().size(), 2u);
    EXPECT_EQ(backend.ErrorBoxes()[1].text.bytes(), "Invalid argument to time encode.");
    // The handler stopped at the clock: the tick reading never advanced.
    EXPECT_EQ(Utf8(form->Label1->Caption()), "00:00:00");
    backend.ForceClockFields(std::nullopt);
    backend.Advance(1000);
    EXPECT_EQ(Utf8(form->Label1->Caption()), "00:00:01");
    EXPECT_EQ(Utf8(form->Label2->Caption()), "00:00:03");
    EXPECT_EQ(backend.ErrorBoxes().size(), 2u);
}

TEST_F(FormTest, CountersWrapAtTheirLimit)
{
    Click(form->Button4);
    TForm1Access::FuncCount(*form) = INT32_MAX;
    TForm1Access::MixCount(*form) = INT32_MAX;
    backend.Advance(10);
    EXPECT_EQ(TForm1Access::FuncCount(*form), INT32_MIN);
    EXPECT_EQ(Utf8(form->Label1->Caption()), "-5965:-13:-56:-48");
    EXPECT_EQ(Utf8(form->Label4->Caption()), "00:00:00:-48");
}

TEST_F(FormTest, RepeatedCaptionIsNotSentAgain)
{
    Click(form->Button1);
    int changes = backend.WidgetOf(form->Label2->Widget()).textChanges;
    backend.Advance(60000);
    backend.Advance(1);
    form->Label2->SetCaption(form->Label2->Caption());
    EXPECT_EQ(backend.WidgetOf(form->Label2->Widget()).textChanges, changes + 1);
}

}
