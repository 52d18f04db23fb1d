#include "headless_fixture.h"

#include "framework/resources.h"

#include <fstream>
#include <sstream>

namespace {

TEST_F(FormTest, RealDescriptionBuildsTheTwelveComponents)
{
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Caption().bytes(), "Form1");
    EXPECT_EQ(form->BoundsRect(), (TRect{250, 110, 267, 238}));
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->Font(), TFont{});
    EXPECT_EQ(form->TextHeight(), 13);

    const char* order[] = {"Bevel1", "Label1", "Bevel2", "Label2", "Label3", "Bevel3",
                           "Label4", "Button1", "Button2", "Button3", "Button4", "Timer1"};
    ASSERT_EQ(form->ComponentCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(form->Components(i)->Name(), order[i]);

    struct Geometry {
        TControl* control;
        TRect bounds;
    };
    for (auto [control, bounds] : {Geometry{form->Bevel1, {8, 40, 161, 41}}, Geometry{form->Bevel2, {8, 96, 161, 41}},
                                   Geometry{form->Bevel3, {8, 152, 241, 41}}, Geometry{form->Button1, {176, 40, 73, 25}},
                                   Geometry{form->Button2, {176, 64, 73, 25}}, Geometry{form->Button3, {176, 88, 73, 25}},
                                   Geometry{form->Button4, {176, 112, 73, 25}}}) {
        EXPECT_EQ(control->BoundsRect(), bounds) << control->Name();
        EXPECT_EQ(backend.WidgetOf(control->Handle()).bounds, bounds) << control->Name();
    }

    TFont reading{.Height = -19};
    TFont title{.Height = -16, .Color = clNavy, .Bold = true};
    EXPECT_EQ(form->Label1->Font(), reading);
    EXPECT_EQ(form->Label2->Font(), reading);
    EXPECT_EQ(form->Label4->Font(), reading);
    EXPECT_EQ(form->Label3->Font(), title);
    EXPECT_EQ(Utf8(form->Label3->Caption()), "Counter");
    EXPECT_FALSE(form->Button4->ParentFont());
    EXPECT_TRUE(form->Button1->ParentFont());
    EXPECT_EQ(form->Button4->Font(), form->Font());
    EXPECT_EQ(form->Label1->Color(), clBtnFace);
    for (TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4})
        EXPECT_TRUE(label->AutoSize()) << label->Name();

    const char* captions[] = {"分", "秒", "1/10秒", "1/100秒"};
    TButton* buttons[] = {form->Button1, form->Button2, form->Button3, form->Button4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Utf8(buttons[i]->Caption()), captions[i]);
        EXPECT_EQ(buttons[i]->TabOrder(), i);
        EXPECT_TRUE(buttons[i]->OnClick);
    }
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 1000u);
    EXPECT_TRUE(form->Timer1->OnTimer());
    EXPECT_FALSE(form->Timer1->Running());
}

TEST_F(FormTest, LabelsSizeThemselvesKeepingLeftAndTop)
{
    // Loaded: the stored sizes are replaced by measured ones.
    TSize designed = fw::headless::HeadlessToolkit::Extent(form->Label1->Font(), "use Function");
    EXPECT_EQ(form->Label1->BoundsRect(), (TRect{24, 104, designed.Width, designed.Height}));
    for (TLabel* label : {form->Label1, form->Label2, form->Label4}) {
        for (const char* text : {"00:00:00:0", "0", "00:00:00:00:00:00"}) {
            label->SetCaption(text);
            TSize extent = fw::headless::HeadlessToolkit::Extent(label->Font(), text);
            EXPECT_EQ(backend.WidgetOf(label->Handle()).bounds,
                      (TRect{24, label->Top(), extent.Width, extent.Height}));
        }
    }
    EXPECT_EQ(form->Label2->Top(), 48);
    EXPECT_EQ(form->Label4->Top(), 160);
}

// Nothing reaches the toolkit while the description is read: every widget
// is told its state once, a label its fitted size, and a bevel no colour.
TEST_F(FormTest, EachWidgetIsToldItsStateOnceWhenLoaded)
{
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* control = dynamic_cast<TControl*>(form->Components(i));
        if (!control)
            continue;
        const fw::headless::HeadlessBackend::Widget& widget = backend.WidgetOf(control->Handle());
        EXPECT_EQ(widget.boundsChanges, 1) << control->Name();
        EXPECT_EQ(widget.textChanges, 1) << control->Name();
        EXPECT_EQ(widget.bounds, control->BoundsRect()) << control->Name();
        EXPECT_EQ(widget.font, control->Font()) << control->Name();
        EXPECT_EQ(widget.color.has_value(), !dynamic_cast<TBevel*>(control)) << control->Name();
    }
    const fw::headless::HeadlessBackend::Widget& window = backend.WidgetOf(form->Handle());
    EXPECT_EQ(window.boundsChanges, 1);
    EXPECT_EQ(Utf8(window.text), "Form1");
    EXPECT_EQ(window.tabStops, (std::vector<fw::Handle>{form->Button1->Handle(), form->Button2->Handle(),
                                                        form->Button3->Handle(), form->Button4->Handle()}));
}

TEST_F(HeadlessTest, MissingDescriptionRaisesResNotFound)
{
    fw::ResourceOverride hidden("TFORM1", std::nullopt);
    try {
        TForm1 form(nullptr);
        FAIL() << "no exception";
    } catch (const EResNotFound& error) {
        EXPECT_EQ(error.Message().bytes(), "Resource TForm1 not found");
    }
    EXPECT_EQ(backend.WidgetCount(), 0u);
}

// The form's own window, then one of its components', cannot be made.
TEST_F(HeadlessTest, NoWindowLeftRaisesAndLeavesNothing)
{
    for (int left : {0, 5}) {
        backend.SetWidgetsLeft(left);
        try {
            TForm1 form(nullptr);
            ADD_FAILURE() << "no exception with " << left << " windows left";
        } catch (const EOutOfResources& error) {
            EXPECT_EQ(error.Message().bytes(), "Error creating window") << left;
        }
        EXPECT_EQ(backend.WidgetCount(), 0u) << left;
    }
    backend.SetWidgetsLeft(std::nullopt);
}

struct BrokenCase {
    const char* name;
    std::string from;
    std::string to;
    const char* message;
};

std::string realDescription()
{
    return std::string(*fw::FindResource("TFORM1"));
}

void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.name;
}

// Without AutoSize a label keeps the size that the description gives it,
// whatever its caption.
TEST_F(HeadlessTest, ALabelWithoutAutoSizeKeepsItsDesignedSize)
{
    std::string text = realDescription();
    std::string caption = "    Caption = 'use Function'\n";
    text.replace(text.find(caption), caption.size(), caption + "    AutoSize = False\n");
    fw::ResourceOverride changed("TFORM1", text);
    TForm1 form(nullptr);
    EXPECT_FALSE(form.Label1->AutoSize());
    for (const char* reading : {"use Function", "00:00:00:00:00", "0"}) {
        form.Label1->SetCaption(reading);
        EXPECT_EQ(backend.WidgetOf(form.Label1->Handle()).bounds, (TRect{24, 104, 110, 24})) << reading;
    }
    EXPECT_TRUE(form.Label2->AutoSize());
}

// A control given a parent once its form is live is made then, with its
// state, as the description's are when the form has been read.
TEST_F(HeadlessTest, AControlGivenAParentAfterLoadingGetsItsWidgetThen)
{
    TForm1 form(nullptr);
    std::size_t made = backend.WidgetCount();
    auto* label = new TLabel(&form);
    label->SetCaption("late");
    label->SetBounds(8, 8, 50, 20);
    EXPECT_EQ(label->Handle(), 0u);
    label->SetParent(&form);
    ASSERT_NE(label->Handle(), 0u);
    EXPECT_EQ(backend.WidgetCount(), made + 1);
    const auto& widget = backend.WidgetOf(label->Handle());
    EXPECT_EQ(widget.parent, form.Handle());
    EXPECT_EQ(widget.text.bytes(), "late");
}

class BrokenDescription : public HeadlessTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenDescription, GivesAClearExceptionAndNoWidgets)
{
    const BrokenCase& c = GetParam();
    std::string text = realDescription();
    if (c.from.empty())
        text = c.to;
    else {
        std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
    }
    fw::ResourceOverride broken("TFORM1", text);
    try {
        TForm1 form(nullptr);
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(Utf8(error.Message()), c.message);
    }
    EXPECT_EQ(backend.WidgetCount(), 0u);
    EXPECT_EQ(backend.RunningTimers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenDescription,
    ::testing::Values(
        BrokenCase{"UnknownClass", "Label1: TLabel", "Label1: TLable",
                   "Window description, line 22: unknown class: TLable"},
        BrokenCase{"UnknownProperty", "    Height = 41\n  end\n  object Label1", "    Hieght = 41\n  end\n  object Label1",
                   "Window description, line 20: unknown property: Hieght"},
        BrokenCase{"UnknownField", "object Bevel3: TBevel", "object Bevel9: TBevel",
                   "Window description, line 67: unknown field: Bevel9"},
        BrokenCase{"WrongClassForField", "object Bevel3: TBevel", "object Bevel3: TLabel",
                   "Window description, line 67: field Bevel3 is not of class: TLabel"},
        BrokenCase{"UnknownHandler", "OnClick = Button4Click", "OnClick = Button5Click",
                   "Window description, line 126: unknown handler: Button5Click"},
        BrokenCase{"BadNumber", "Left = 250", "Left = 25O", "Window description, line 2: malformed number: 25O"},
        BrokenCase{"NumberOutOfRange", "Top = 110", "Top = 99999999999",
                   "Window description, line 3: number out of range: 99999999999"},
        BrokenCase{"NotANumber", "Width = 267", "Width = 'wide'", "Window description, line 4: a number expected: 'wide'"},
        BrokenCase{"NotABoolean", "OldCreateOrder = False", "OldCreateOrder = 0",
                   "Window description, line 13: True or False expected: 0"},
        BrokenCase{"UnterminatedString", "Caption = 'Form1'", "Caption = 'Form1",
                   "Window description, line 6: unterminated string"},
        BrokenCase{"MissingEnd", "    OnTimer = Timer1Timer\n  end\nend", "    OnTimer = Timer1Timer\n  end\n",
                   "Window description, line 133: 'end' of Form1 expected before the end of the text"},
        BrokenCase{"Truncated", "    OnTimer = Timer1Timer\n  end\nend", "    OnTimer =",
                   "Window description, line 131: a value expected before the end of the text"},
        BrokenCase{"Empty", "", "", "Window description, line 1: the description is empty"},
        BrokenCase{"BlanksOnly", "", "  \n\t\n", "Window description, line 3: the description is empty"},
        BrokenCase{"OtherClass", "object Form1: TForm1", "object Form1: TForm2",
                   "Window description, line 1: the description is of another class: TForm2"},
        BrokenCase{"UnknownColour", "Color = clBtnFace", "Color = clPink", "Window description, line 7: unknown colour: clPink"},
        BrokenCase{"NotInCodePage", "Caption = 'Counter'", "Caption = '\xF0\x9F\x98\x80'",
                   "Window description, line 59: Text cannot be held in code page 950: '?'"},
        // What code page 950 holds of the word is shown; each character it
        // cannot hold is one '?'.
        BrokenCase{"PartlyInCodePage", "Caption = 'Counter'", "Caption = '計\xF0\x9F\x98\x80時'",
                   "Window description, line 59: Text cannot be held in code page 950: '計?時'"},
        // The sizes are pixels at 96 dpi, which the toolkit scales.
        BrokenCase{"OtherResolution", "PixelsPerInch = 96", "PixelsPerInch = 120",
                   "Window description, line 14: unsupported resolution: 120"},
        // Only the look that is drawn: a bevel has no other and no face.
        BrokenCase{"BevelFrame", "    Height = 41\n  end\n  object Label1", "    Shape = bsFrame\n  end\n  object Label1",
                   "Window description, line 20: unsupported bevel shape: bsFrame"},
        BrokenCase{"BevelRaised", "    Height = 41\n  end\n  object Label1", "    Style = bsRaised\n  end\n  object Label1",
                   "Window description, line 20: unsupported bevel style: bsRaised"},
        BrokenCase{"BevelColour", "    Height = 41\n  end\n  object Label1", "    Color = clRed\n  end\n  object Label1",
                   "Window description, line 20: unknown property: Color"},
        BrokenCase{"NestedTooDeep", "", std::string(1000, 'x').replace(0, 1000, [] {
                       std::string s;
                       for (int i = 0; i < 40; ++i)
                           s += "object A: TForm1\n";
                       return s;
                   }()),
                   "Window description, line 33: objects nested too deeply: object"}),
    [](const auto& info) { return std::string(info.param.name); });

}
