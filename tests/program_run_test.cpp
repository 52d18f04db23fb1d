// The application's run on both shapes of a loop: one that blocks, as on
// a desktop, and one that a host owns, as in a browser. The same events
// drive both; only when the end is told differs.
#include "app/run.h"
#include "counter/counter.h"
#include "framework/application.h"
#include "framework/resources.h"
#include "framework/runtime.h"
#include "framework/sysutils.h"
#include "framework/time_separator.h"
#include "headless_fixture.h"
#include "mode_table.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace fw::headless {

inline void PrintTo(LoopShape shape, std::ostream* os)
{
    *os << (shape == LoopShape::Blocking ? "a loop that blocks" : "a loop its host owns");
}

}

namespace {

using fw::headless::LoopShape;

class ProgramRun : public ::testing::TestWithParam<LoopShape> {
protected:
    ~ProgramRun() override { fw::TimeSeparator = ':'; }

    // Runs the program over the events posted so far; the end is told
    // before the start routine returns only where the loop blocks.
    void Run()
    {
        RunApplication(backend, backend, "counter", [this](int ended) { status = ended; });
        EXPECT_EQ(status.has_value(), GetParam() == LoopShape::Blocking);
        backend.RunHost();
    }

    void Post(std::function<void()> event) { backend.Post(std::move(event)); }
    void Click(TButton* TForm1::*button)
    {
        Post([this, button] { backend.Click((Form1->*button)->Widget()); });
    }
    void CloseWindow()
    {
        Post([this] { backend.CloseWindow(Form1->Widget()); });
    }

    fw::headless::HeadlessBackend backend{GetParam()};
    std::optional<int> status;
};

// The regional settings are read as the run starts, and no more once it
// is over.
TEST_P(ProgramRun, RunsUntilTheMainWindowClosesThenTearsDownWithStatus0)
{
    backend.SetTimeSeparatorText(".");
    Click(&TForm1::Button2);
    Post([this] { backend.Advance(1000); });
    Post([this] {
        ASSERT_NE(Form1, nullptr);
        EXPECT_TRUE(backend.WidgetOf(Form1->Widget()).visible);
        EXPECT_EQ(Utf8(Form1->Label1->Caption()), "00:00:01");
        EXPECT_EQ(Utf8(Form1->Label2->Caption()), "00.00.01");
        EXPECT_FALSE(status.has_value());
    });
    CloseWindow();
    Post([this] {
        backend.SetTimeSeparatorText("-");
        backend.AnnounceSettingsChange();
    });
    Run();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(fw::TimeSeparator, '.');
    EXPECT_THROW(fw::CurrentToolkit(), Exception);
    EXPECT_THROW(fw::CurrentPlatform(), Exception);
    EXPECT_EQ(backend.WidgetCount(), 0u);
    EXPECT_EQ(backend.RunningTimers(), 0u);
    EXPECT_FALSE(backend.LoopRunning());
    EXPECT_TRUE(backend.ErrorBoxes().empty());
}

TEST_P(ProgramRun, AFailedStartUpEndsWithStatus1OnlyOnceItsBoxIsAnswered)
{
    fw::ResourceOverride hidden("TFORM1", std::nullopt);
    Post([this] {
        ASSERT_EQ(backend.OpenBoxes(), 1u);
        EXPECT_EQ(backend.WidgetCount(), 0u);  // no window was ever shown
        EXPECT_EQ(Form1, nullptr);  // null again before the box
        EXPECT_FALSE(status.has_value());
    });
    Post([this] { backend.PressOk(); });
    Run();
    EXPECT_EQ(status, 1);
    ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
    EXPECT_EQ(backend.ErrorBoxes()[0].text.bytes(), "Resource TForm1 not found.");
    EXPECT_EQ(backend.ErrorBoxes()[0].caption.bytes(), "counter");
    EXPECT_EQ(backend.ApplicationTitle().bytes(), "counter");
    EXPECT_EQ(Form1, nullptr);
}

// What is no Exception, thrown while the main form is made, is shown as a
// box without text under the title, and fails the start-up all the same.
TEST_P(ProgramRun, WhatIsNoExceptionFailsTheStartUpWithAnEmptyBox)
{
    struct ClockThatThrows : fw::headless::HeadlessBackend {
        using HeadlessBackend::HeadlessBackend;
        fw::LocalTime ReadLocalTime() override { throw 42; }
    } thrower{GetParam()};
    thrower.Post([&thrower] { thrower.PressOk(); });
    RunApplication(thrower, thrower, "counter", [this](int ended) { status = ended; });
    thrower.RunHost();
    EXPECT_EQ(status, 1);
    ASSERT_EQ(thrower.ErrorBoxes().size(), 1u);
    EXPECT_EQ(thrower.ErrorBoxes()[0].text.bytes(), "");
    EXPECT_EQ(thrower.ErrorBoxes()[0].caption.bytes(), "counter");
    EXPECT_EQ(Form1, nullptr);
}

// A handler's box, then a tick's box over it: ticks go on behind both,
// the form takes no input while one is open and is usable again after.
TEST_P(ProgramRun, BoxesStackWhileTicksGoOnAndTheFormIsUsableAfter)
{
    Click(&TForm1::Button2);
    Post([this] {
        Form1->Button1->OnClick = [](TObject*) { throw Exception("Clock broken"); };
        backend.Click(Form1->Button1->Widget());
    });
    Post([this] { backend.Advance(1000); });
    Post([this] {
        EXPECT_EQ(backend.OpenBoxes(), 1u);
        EXPECT_EQ(Utf8(Form1->Label1->Caption()), "00:00:01");
        backend.ForceClockFields(fw::LocalTime{2026, 1, 1, 25, 0, 0, 0});
        backend.Advance(1000);
    });
    Post([this] {
        EXPECT_EQ(backend.OpenBoxes(), 2u);
        backend.ForceClockFields(std::nullopt);
        backend.Click(Form1->Button3->Widget());  // inert behind the boxes
        EXPECT_EQ(Form1->Timer1->Interval(), 1000u);
        backend.PressOk();
    });
    Post([this] {
        EXPECT_EQ(backend.OpenBoxes(), 1u);
        backend.Advance(1000);
        EXPECT_EQ(Utf8(Form1->Label1->Caption()), "00:00:02");
        backend.PressOk();
    });
    Click(&TForm1::Button3);
    Post([this] {
        EXPECT_EQ(backend.OpenBoxes(), 0u);
        EXPECT_EQ(Form1->Timer1->Interval(), 100u);
        EXPECT_EQ(Utf8(Form1->Label2->Caption()), NotShown);
    });
    CloseWindow();
    Run();
    EXPECT_EQ(status, 0);
    ASSERT_EQ(backend.ErrorBoxes().size(), 2u);
    EXPECT_EQ(backend.ErrorBoxes()[0].text.bytes(), "Clock broken.");
    EXPECT_EQ(backend.ErrorBoxes()[1].text.bytes(), "Invalid argument to time encode.");
    // Each exception of a handler ends the mouse capture before its box.
    EXPECT_EQ(backend.CaptureReleases(), 2);
}

// Without a main form the run ends at once; of two forms made through the
// application, the first is the main one: the one shown, whose closing
// ends the loop.
TEST_P(ProgramRun, TheFirstFormMadeIsTheMainOne)
{
    fw::InitRuntime(backend, backend);
    bool ended = false;
    Application->Run([&ended] { ended = true; });
    EXPECT_TRUE(ended);
    TForm1* first = nullptr;
    TForm1* second = nullptr;
    Application->CreateForm(first);
    Application->CreateForm(second);
    ended = false;
    Post([this, &first] { backend.CloseWindow(first->Widget()); });
    Application->Run([&ended] { ended = true; });
    backend.RunHost();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(backend.WidgetOf(first->Widget()).visible);
    EXPECT_FALSE(backend.WidgetOf(second->Widget()).visible);
    Application->DestroyForms();
    fw::ShutdownRuntime();
}

INSTANTIATE_TEST_SUITE_P(Shapes, ProgramRun, ::testing::Values(LoopShape::Blocking, LoopShape::Hosted),
                         [](const auto& info) {
                             return std::string(info.param == LoopShape::Blocking ? "Blocking" : "Hosted");
                         });

}
