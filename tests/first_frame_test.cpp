// Every native control is made once, with its final place, text and font,
// and nothing moves or lays it out again before the form's first frame:
// the toolkit hears of each widget once, then of the form's content and
// tab order, then of its showing.
#include "app/run.h"
#include "counter/counter.h"
#include "framework/application.h"
#include "headless_fixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace fw::headless {

inline void PrintTo(const HeadlessToolkit::WidgetCall& call, std::ostream* os)
{
    *os << call.what << " of " << call.widget;
}

}

namespace {

using fw::headless::HeadlessToolkit;
using fw::headless::LoopShape;

class FirstFrame : public ::testing::TestWithParam<LoopShape> {
protected:
    fw::headless::HeadlessBackend backend{GetParam()};
};

std::vector<HeadlessToolkit::WidgetCall> expectedCalls(const TForm1& form)
{
    std::vector<HeadlessToolkit::WidgetCall> calls{{"CreateWidget", form.Widget()}};
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(form.Components(i)))
            calls.push_back({"CreateWidget", control->Widget()});
    calls.push_back({"SetContentExtent", form.Widget()});
    calls.push_back({"SetTabOrder", form.Widget()});
    calls.push_back({"ShowWindow", form.Widget()});
    return calls;
}

TEST_P(FirstFrame, EachWidgetIsMadeOnceAtItsFinalStateAndNotToldAgainBeforeIt)
{
    bool checked = false;
    backend.Post([&] {
        ASSERT_NE(Form1, nullptr);
        EXPECT_EQ(backend.CallsToTheFirstFrame(), expectedCalls(*Form1));
        for (int i = 0; i < Form1->ComponentCount(); ++i) {
            auto* control = dynamic_cast<TControl*>(Form1->Components(i));
            if (!control)
                continue;
            const HeadlessToolkit::Widget& widget = backend.WidgetOf(control->Widget());
            EXPECT_EQ(widget.bounds, control->BoundsRect()) << control->Name();
            EXPECT_EQ(widget.text, control->Caption()) << control->Name();
            EXPECT_EQ(widget.font, control->Font()) << control->Name();
            EXPECT_EQ(widget.name, control->Name()) << control->Name();
            EXPECT_EQ(widget.parent, Form1->Widget()) << control->Name();
        }
        checked = true;
    });
    backend.Post([this] { backend.CloseWindow(Form1->Widget()); });
    RunApplication(backend, backend, "counter", [](int) {});
    backend.RunHost();
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(BothLoops, FirstFrame, ::testing::Values(LoopShape::Blocking, LoopShape::Hosted));

}
