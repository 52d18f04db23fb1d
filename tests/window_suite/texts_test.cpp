// What the window shows and does, read from its widgets.
#include "../error_box_table.h"
#include "../mode_table.h"
#include "suite_fixture.h"

#include "framework/application.h"

namespace {

struct CaptionRow {
    const char* component;
    std::string text;
};

const CaptionRow DesignCaptions[] = {
    {"Label1", "use Function"}, {"Label2", "use TDateTime"},
    {"Label3", "Counter"},      {"Label4", "綜合上兩優點方法" + std::string(13, ' ')},
    {"Button1", "分"},          {"Button2", "秒"},
    {"Button3", "1/10秒"},      {"Button4", "1/100秒"},
};

TEST_F(Window, ShowsTheDesignCaptionsAndNothingMovesUntilAButtonIsPressed)
{
    EXPECT_EQ(driver->Title(), "Form1");
    for (const CaptionRow& row : DesignCaptions)
        EXPECT_EQ(driver->Text(row.component), row.text) << row.component;
    driver->Pass(1200ms);
    for (const CaptionRow& row : DesignCaptions)
        EXPECT_EQ(driver->Text(row.component), row.text) << row.component;
}

// Each text a label is given is the one it shows: the text it had before
// it was emptied, and the same text twice.
TEST_F(Window, ALabelEmptiedAndWrittenAgainShowsEachText)
{
    TLabel& label = LabelNamed("Label1");
    for (const char* text : {"", "00:00:01:23", "", "00:00:01:23", "0", "0"}) {
        SCOPED_TRACE(text);
        label.SetCaption(text);
        EXPECT_EQ(driver->Text("Label1"), std::string(text));
    }
}

const char* const ButtonCaptions[] = {"分", "秒", "1/10秒", "1/100秒"};

class Modes : public Window, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(Modes, PressingTheButtonResetsTheReadingsAndTheFirstTickAdvancesThem)
{
    const ModeRow& row = GetParam();
    struct Readings {
        std::optional<std::string> tick, clock, mixed;
    };
    auto read = [&] { return Readings{driver->Text("Label1"), driver->Text("Label2"), driver->Text("Label4")}; };
    std::optional<Readings> firstTick;
    form->Timer1->SetOnTimer([&, handler = form->Timer1->OnTimer()](TObject* sender) {
        handler(sender);
        if (!firstTick)
            firstTick = read();
    });

    driver->Press(ButtonCaptions[row.button]);
    Readings reset = read();
    EXPECT_EQ(reset.tick, std::string(row.reset));
    EXPECT_EQ(reset.clock, row.start);
    EXPECT_EQ(reset.mixed, std::string(row.reset));
    EXPECT_EQ(form->Timer1->Interval(), row.interval);
    if (row.interval >= 60000 && !driver->VirtualTime())
        GTEST_SKIP() << "the first tick of a minute is waited for on a virtual clock only";

    ASSERT_TRUE(driver->WaitUntil([&] { return firstTick.has_value(); }, std::chrono::milliseconds(row.interval) + 5s));
    EXPECT_EQ(firstTick->tick, std::string(row.tickReading));
    EXPECT_EQ(firstTick->clock, row.clockReading);
    EXPECT_EQ(firstTick->mixed, std::string(row.mixedReading));
}

INSTANTIATE_TEST_SUITE_P(Window, Modes, ::testing::ValuesIn(ModeRows),
                         [](const auto& info) { return "Button" + std::to_string(info.param.button + 1); });

// At the finest resolution every tick moves both readings on, the
// tick-count reading to the number of ticks so far: also at the tick where
// a blank becomes a digit (the tenth) and where digits become a blank (the
// hundredth), which change its width.
TEST_F(Window, AtHundredthsEveryTickMovesBothReadingsOn)
{
    struct Readings {
        std::optional<std::string> tick, mixed;
    };
    std::vector<Readings> seen;
    form->Timer1->SetOnTimer([&, handler = form->Timer1->OnTimer()](TObject* sender) {
        handler(sender);
        seen.push_back({driver->Text("Label1"), driver->Text("Label4")});
    });
    driver->Press("1/100秒");
    ASSERT_TRUE(driver->WaitUntil([&] { return seen.size() > 100; }, 20s));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        int count = static_cast<int>(i) + 1;
        SCOPED_TRACE(count);
        EXPECT_EQ(seen[i].tick, form->CountToStr(count, TForm1::Hundredths).bytes());
        std::string hundredths = ":" + std::to_string(count % 100);
        EXPECT_TRUE(seen[i].mixed && seen[i].mixed->ends_with(hundredths)) << seen[i].mixed.value_or("<none>");
    }
}

class ErrorBoxes : public Window, public ::testing::WithParamInterface<ThrowRow> {};

// The box is titled as the executable is named, by the title rule, and
// says the message, with its period, beside the error icon and OK alone;
// the program goes on once it is answered.
TEST_P(ErrorBoxes, AHandlerThatThrowsShowsItsBoxAndTheProgramGoesOn)
{
    const ThrowRow& row = GetParam();
    Application->SetTitleFromExecutable("COUNTER.EXE");
    form->Button1->OnClick = [&row](TObject*) { row.raise(); };
    std::vector<BoxSeen> boxes = driver->AnswerBoxes([&] { driver->Press("分"); });
    ASSERT_EQ(boxes.size(), row.box ? 1u : 0u);
    if (row.box) {
        EXPECT_EQ(boxes[0].caption, "Counter");
        EXPECT_EQ(boxes[0].text, *row.box);
        EXPECT_EQ(boxes[0].icon, "error");
        EXPECT_EQ(boxes[0].buttons, std::vector<std::string>{"OK"});
    }
    driver->Press("秒");
    EXPECT_EQ(driver->Text("Label1"), "00:00:00");
}

INSTANTIATE_TEST_SUITE_P(Window, ErrorBoxes, ::testing::ValuesIn(ThrowRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct StyleRow {
    const char* name;
    fw::BoxStyle style;
    std::string icon;
    std::vector<std::string> buttons;
};

void PrintTo(const StyleRow& row, std::ostream* os)
{
    *os << row.name;
}

const StyleRow StyleRows[] = {
    {"ErrorOk", {fw::BoxIcon::Error, fw::BoxButtons::Ok}, "error", {"OK"}},
    {"WarningOkCancel", {fw::BoxIcon::Warning, fw::BoxButtons::OkCancel}, "warning", {"OK", "Cancel"}},
    {"InformationOk", {fw::BoxIcon::Information, fw::BoxButtons::Ok}, "information", {"OK"}},
};

class BoxStyles : public Window, public ::testing::WithParamInterface<StyleRow> {};

// The toolkit's box shows the icon and the buttons it is asked for, not
// those it would choose itself, and is answered with OK.
TEST_P(BoxStyles, AreTheOnesTheToolkitIsAskedFor)
{
    const StyleRow& row = GetParam();
    bool answered = false;
    std::vector<BoxSeen> boxes = driver->AnswerBoxes(
        [&] { driver->Toolkit().ErrorBox("Clock broken.", "Counter", row.style, [&] { answered = true; }); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Clock broken.");
    EXPECT_EQ(boxes[0].icon, row.icon);
    EXPECT_EQ(boxes[0].buttons, row.buttons);
    EXPECT_TRUE(answered);
}

INSTANTIATE_TEST_SUITE_P(Window, BoxStyles, ::testing::ValuesIn(StyleRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Window, ClosingTheWindowRunsTheFormsCloseAction)
{
    int closed = 0;
    form->SetCloseAction([&] { ++closed; });
    driver->Press("1/100秒");
    driver->Close();
    EXPECT_EQ(closed, 1);
}

}
