#include "headless_fixture.h"

#include "framework/resources.h"

#include <cstdint>
#include <climits>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

namespace {

TEST_F(FormTest, RealDescriptionBuildsTheTwelveComponents)
{
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Caption().bytes(), "Form1");
    EXPECT_EQ(form->BoundsRect(), (TRect{250, 110, 267, 238}));
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->Font(), TFont{});
    EXPECT_EQ(form->TextHeight(), 13);

    const char* order[] = {"Bevel1", "Label1",  "Bevel2",  "Label2",  "Label3",  "Bevel3",
                           "Label4", "Button1", "Button2", "Button3", "Button4", "Timer1"};
    ASSERT_EQ(form->ComponentCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(form->Components(i)->Name(), order[i]);

    struct Geometry {
        TControl* control;
        TRect bounds;
    };
    for (auto [control, bounds] :
         {Geometry{form->Bevel1, {8, 40, 161, 41}}, Geometry{form->Bevel2, {8, 96, 161, 41}},
          Geometry{form->Bevel3, {8, 152, 241, 41}}, Geometry{form->Button1, {176, 40, 73, 25}},
          Geometry{form->Button2, {176, 64, 73, 25}}, Geometry{form->Button3, {176, 88, 73, 25}},
          Geometry{form->Button4, {176, 112, 73, 25}}}) {
        EXPECT_EQ(control->BoundsRect(), bounds) << control->Name();
        EXPECT_EQ(backend.WidgetOf(control->Widget()).bounds, bounds) << control->Name();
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
            EXPECT_EQ(backend.WidgetOf(label->Widget()).bounds, (TRect{24, label->Top(), extent.Width, extent.Height}));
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
        const fw::headless::HeadlessBackend::Widget& widget = backend.WidgetOf(control->Widget());
        EXPECT_EQ(widget.boundsChanges, 1) << control->Name();
        EXPECT_EQ(widget.textChanges, 1) << control->Name();
        EXPECT_EQ(widget.bounds, control->BoundsRect()) << control->Name();
        EXPECT_EQ(widget.font, control->Font()) << control->Name();
        EXPECT_EQ(widget.color.has_value(), !dynamic_cast<TBevel*>(control)) << control->Name();
    }
    const fw::headless::HeadlessBackend::Widget& window = backend.WidgetOf(form->Widget());
    EXPECT_EQ(window.boundsChanges, 1);
    EXPECT_EQ(Utf8(window.text), "Form1");
    EXPECT_EQ(window.tabStops,
              (std::vector<fw::Widget*>{form->Button1->Widget(), form->Button2->Widget(), form->Button3->Widget(),
                                        form->Button4->Widget()}));
}

// The components go last made first, each widget before the window that
// holds it, and the toolkit hears nothing more of the content or the tab
// order while they go.
TEST_F(FormTest, TheWidgetsGoLastMadeFirstWithNothingMoreTold)
{
    std::vector<const fw::Widget*> expected;
    for (int i = form->ComponentCount() - 1; i >= 0; --i)
        if (auto* control = dynamic_cast<TControl*>(form->Components(i)))
            expected.push_back(control->Widget());
    expected.push_back(form->Widget());
    std::size_t before = backend.CallsToTheFirstFrame().size();
    form.reset();
    std::vector<const fw::Widget*> destroyed;
    const auto& calls = backend.CallsToTheFirstFrame();
    for (std::size_t i = before; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].what, "DestroyWidget") << i;
        destroyed.push_back(calls[i].widget);
    }
    EXPECT_EQ(destroyed, expected);
}

// A resource is found whatever the case of its name; an override hides
// what is stored under the name until it goes, and the one before it is in
// force again.
TEST(Resources, FoundWhateverTheCaseAndOverriddenInTurn)
{
    EXPECT_EQ(fw::FindResource("az_spare"), std::nullopt);
    {
        fw::ResourceOverride outer("az_spare", "outer");
        EXPECT_EQ(fw::FindResource("AZ_SPARE"), "outer");
        {
            fw::ResourceOverride inner("AZ_SPARE", "inner");
            EXPECT_EQ(fw::FindResource("Az_Spare"), "inner");
            {
                fw::ResourceOverride hidden("aZ_sPARE", std::nullopt);
                EXPECT_EQ(fw::FindResource("az_spare"), std::nullopt);
            }
            EXPECT_EQ(fw::FindResource("az_spare"), "inner");
        }
        EXPECT_EQ(fw::FindResource("az_spare"), "outer");
    }
    EXPECT_EQ(fw::FindResource("az_spare"), std::nullopt);
    EXPECT_NE(fw::FindResource("tform1"), std::nullopt);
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

// The form's own window, then one of its components', cannot be made; or
// one that the toolkit makes only when the form is first shown cannot,
// and the showing is refused.
TEST_F(HeadlessTest, NoWindowLeftRaisesAndLeavesNothing)
{
    struct NoWindow {
        std::optional<int> left;
        bool showRefused;
    };
    for (auto [left, showRefused] : {NoWindow{0, false}, NoWindow{5, false}, NoWindow{std::nullopt, true}}) {
        SCOPED_TRACE(left ? std::to_string(*left) + " windows left" : "the showing refused");
        backend.SetWidgetsLeft(left);
        backend.SetShowRefused(showRefused);
        try {
            TForm1 form(nullptr);
            form.Show();
            ADD_FAILURE() << "no exception";
        } catch (const EOutOfResources& error) {
            EXPECT_EQ(error.Message().bytes(), "Error creating window");
        }
        EXPECT_EQ(backend.WidgetCount(), 0u);
    }
    backend.SetWidgetsLeft(std::nullopt);
    backend.SetShowRefused(false);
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
        EXPECT_EQ(backend.WidgetOf(form.Label1->Widget()).bounds, (TRect{24, 104, 110, 24})) << reading;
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
    EXPECT_EQ(label->Widget(), nullptr);
    label->SetParent(&form);
    ASSERT_NE(label->Widget(), nullptr);
    EXPECT_EQ(backend.WidgetCount(), made + 1);
    const auto& widget = backend.WidgetOf(label->Widget());
    EXPECT_EQ(widget.parent, form.Widget());
    EXPECT_EQ(widget.text.bytes(), "late");

    // A button joins the tab order once its widget exists, and not before:
    // the form tells it once.
    auto tabOrders = [this] {
        int told = 0;
        for (const auto& call : backend.CallsToTheFirstFrame())
            told += call.what == "SetTabOrder";
        return told;
    };
    int told = tabOrders();
    auto* button = new TButton(&form);
    button->SetTabOrder(4);
    button->SetParent(&form);
    ASSERT_NE(button->Widget(), nullptr);
    const std::vector<fw::Widget*>& stops = backend.WidgetOf(form.Widget()).tabStops;
    ASSERT_EQ(stops.size(), 5u);
    EXPECT_EQ(stops.back(), button->Widget());
    EXPECT_EQ(tabOrders(), told + 1);
}

class BrokenDescription : public HeadlessTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenDescription, GivesAClearExceptionAndNoWidgets)
{
    const BrokenCase& c = GetParam();
    // A whole text is a copy of the row's alone: a read past its end leaves
    // the allocation, where the address sanitizer sees it.
    std::string text = c.from.empty() ? c.to : realDescription();
    if (!c.from.empty()) {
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
        BrokenCase{"UnknownProperty", "    Height = 41\n  end\n  object Label1",
                   "    Hieght = 41\n  end\n  object Label1", "Window description, line 20: unknown property: Hieght"},
        BrokenCase{"UnknownField", "object Bevel3: TBevel", "object Bevel9: TBevel",
                   "Window description, line 67: unknown field: Bevel9"},
        BrokenCase{"WrongClassForField", "object Bevel3: TBevel", "object Bevel3: TLabel",
                   "Window description, line 67: field Bevel3 is not of class: TLabel"},
        BrokenCase{"UnknownHandler", "OnClick = Button4Click", "OnClick = Button5Click",
                   "Window description, line 126: unknown handler: Button5Click"},
        BrokenCase{"BadNumber", "Left = 250", "Left = 25O", "Window description, line 2: malformed number: 25O"},
        BrokenCase{"NumberOutOfRange", "Top = 110", "Top = 99999999999",
                   "Window description, line 3: number out of range: 99999999999"},
        BrokenCase{"NotANumber", "Width = 267", "Width = 'wide'",
                   "Window description, line 4: a number expected: 'wide'"},
        BrokenCase{"NotABoolean", "OldCreateOrder = False", "OldCreateOrder = 0",
                   "Window description, line 13: True or False expected: 0"},
        BrokenCase{"UnterminatedString", "Caption = 'Form1'", "Caption = 'Form1",
                   "Window description, line 6: unterminated string"},
        BrokenCase{"MissingEnd", "    OnTimer = Timer1Timer\n  end\nend", "    OnTimer = Timer1Timer\n  end\n",
                   "Window description, line 133: 'end' of Form1 expected before the end of the text"},
        BrokenCase{"Truncated", "    OnTimer = Timer1Timer\n  end\nend",
                   "    OnTimer =", "Window description, line 131: a value expected before the end of the text"},
        BrokenCase{"Empty", "", "", "Window description, line 1: the description is empty"},
        BrokenCase{"BlanksOnly", "", "  \n\t\n", "Window description, line 3: the description is empty"},
        BrokenCase{"OtherClass", "object Form1: TForm1", "object Form1: TForm2",
                   "Window description, line 1: the description is of another class: TForm2"},
        BrokenCase{"UnknownColour", "Color = clBtnFace", "Color = clPink",
                   "Window description, line 7: unknown colour: clPink"},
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
        BrokenCase{"BevelFrame", "    Height = 41\n  end\n  object Label1",
                   "    Shape = bsFrame\n  end\n  object Label1",
                   "Window description, line 20: unsupported bevel shape: bsFrame"},
        BrokenCase{"BevelRaised", "    Height = 41\n  end\n  object Label1",
                   "    Style = bsRaised\n  end\n  object Label1",
                   "Window description, line 20: unsupported bevel style: bsRaised"},
        BrokenCase{"BevelColour", "    Height = 41\n  end\n  object Label1",
                   "    Color = clRed\n  end\n  object Label1", "Window description, line 20: unknown property: Color"},
        BrokenCase{"NestedTooDeep", "",
                   std::string(1000, 'x').replace(0, 1000,
                                                  [] {
                                                      std::string s;
                                                      for (int i = 0; i < 40; ++i)
                                                          s += "object A: TForm1\n";
                                                      return s;
                                                  }()),
                   "Window description, line 33: objects nested too deeply: object"},
        BrokenCase{"UnterminatedAtTheEnd", "", "object Form1: TForm1\n  Caption = 'Form1",
                   "Window description, line 2: unterminated string"},
        BrokenCase{"TextAfterTheLastEnd", "    OnTimer = Timer1Timer\n  end\nend",
                   "    OnTimer = Timer1Timer\n  end\nend\nobject Form2: TForm1",
                   "Window description, line 133: text after the last 'end': object"},
        BrokenCase{"ObjectMisspelt", "object Form1: TForm1", "objet Form1: TForm1",
                   "Window description, line 1: 'object' expected: objet"},
        BrokenCase{"ComponentNameMissing", "object Bevel1: TBevel", "object : TBevel",
                   "Window description, line 16: a component name expected: :"},
        BrokenCase{"ColonMistyped", "object Form1: TForm1", "object Form1; TForm1",
                   "Window description, line 1: ':' expected: ;"},
        BrokenCase{"ClassNameCutOff", "",
                   "object Form1:", "Window description, line 1: a class name expected before the end of the text"},
        BrokenCase{"PropertyNameQuoted", "    Height = 41\n  end\n  object Label1",
                   "    'Height' = 41\n  end\n  object Label1",
                   "Window description, line 20: a property name expected: 'Height'"},
        BrokenCase{"EqualsMissing", "    Height = 41\n  end\n  object Label1", "    Height 41\n  end\n  object Label1",
                   "Window description, line 20: '=' expected: 41"},
        // A word is ASCII letters, digits, '_' and '.', from its first letter
        // or '_' on.
        BrokenCase{"UnknownPropertyOfEveryWordCharacter", "    Height = 41\n  end\n  object Label1",
                   "    Zz_Aa.09 = 41\n  end\n  object Label1",
                   "Window description, line 20: unknown property: Zz_Aa.09"},
        BrokenCase{"UnknownPropertyOfTheForm", "TextHeight = 13", "TextHight = 13",
                   "Window description, line 15: unknown property: TextHight"},
        BrokenCase{"UnknownFontProperty", "Font.Name = 'MS Sans Serif'", "Font.Size = 8",
                   "Window description, line 11: unknown property: Font.Size"},
        BrokenCase{"ValueMissing", "    OnTimer = Timer1Timer\n", "    OnTimer =\n",
                   "Window description, line 131: a value expected: end"},
        BrokenCase{"MalformedValue", "Left = 250", "Left = (250)", "Window description, line 2: malformed value: ("},
        BrokenCase{"NumberBeyondAnyInteger", "Top = 110", "Top = 99999999999999999999",
                   "Window description, line 3: malformed number: 99999999999999999999"},
        BrokenCase{"NotAQuotedText", "Caption = 'Form1'", "Caption = Form1",
                   "Window description, line 6: a quoted text expected: Form1"},
        BrokenCase{"NotAName", "OnClick = Button4Click", "OnClick = 'Button4Click'",
                   "Window description, line 126: a name expected: 'Button4Click'"},
        BrokenCase{"NotASet", "Font.Style = [fsBold]", "Font.Style = fsBold",
                   "Window description, line 64: a set expected: fsBold"},
        BrokenCase{"SetWithoutComma", "Font.Style = [fsBold]", "Font.Style = [fsBold fsItalic]",
                   "Window description, line 64: ',' expected: fsItalic"},
        BrokenCase{"SetMemberMissing", "Font.Style = [fsBold]", "Font.Style = [fsBold,]",
                   "Window description, line 64: a set member expected: ]"},
        // A set is named as a whole.
        BrokenCase{"UnknownFontStyle", "Font.Style = [fsBold]", "Font.Style = [fsBold, fsBlink]",
                   "Window description, line 64: unknown font style fsBlink: [...]"},
        BrokenCase{"UnknownCharacterSet", "Font.Charset = DEFAULT_CHARSET", "Font.Charset = SHIFTJIS_CHARSET",
                   "Window description, line 8: unknown character set: SHIFTJIS_CHARSET"},
        BrokenCase{"ComponentHoldingOne", "    Height = 41\n  end\n  object Label1",
                   "    Height = 41\n    object Inner: TLabel\n    end\n  end\n  object Label1",
                   "Window description, line 21: Bevel1 cannot hold components: Inner"},
        BrokenCase{"DuplicateName", "object Bevel3: TBevel", "object Bevel1: TBevel",
                   "Window description, line 67: duplicate component name: Bevel1"},
        // Within the range, only the resolution the sizes are given in.
        BrokenCase{"ResolutionBelowTheRange", "PixelsPerInch = 96", "PixelsPerInch = 0",
                   "Window description, line 14: number out of range: 0"},
        BrokenCase{"ResolutionAtItsLeast", "PixelsPerInch = 96", "PixelsPerInch = 1",
                   "Window description, line 14: unsupported resolution: 1"},
        BrokenCase{"ResolutionAtItsMost", "PixelsPerInch = 96", "PixelsPerInch = 10000",
                   "Window description, line 14: unsupported resolution: 10000"},
        BrokenCase{"ResolutionAboveTheRange", "PixelsPerInch = 96", "PixelsPerInch = 10001",
                   "Window description, line 14: number out of range: 10001"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each ranged number of the description: both ends are taken, one beyond
// either is refused.
struct RangeCase {
    const char* name;
    std::string written;  // as the description writes it
    int least;
    int most;
    int line;
    std::function<std::int64_t(const TForm1&)> read;
    // A property the description leaves out, written on a line of its own
    // before `written`.
    const char* added = nullptr;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class RangedProperty : public HeadlessTest, public ::testing::WithParamInterface<RangeCase> {
protected:
    std::string Written(std::int64_t value) const
    {
        const RangeCase& c = GetParam();
        std::string text = realDescription();
        std::size_t at = text.find(c.written);
        if (c.added) {
            text.insert(at, std::string(c.added) + " = " + std::to_string(value) + "\n    ");
            return text;
        }
        std::string property = c.written.substr(0, c.written.find(" = "));
        text.replace(at, c.written.size(), property + " = " + std::to_string(value));
        return text;
    }
};

TEST_P(RangedProperty, TakesBothEndsAndRefusesOneBeyond)
{
    const RangeCase& c = GetParam();
    for (int end : {c.least, c.most}) {
        std::string text = Written(end);
        fw::ResourceOverride changed("TFORM1", text);
        try {
            TForm1 form(nullptr);
            EXPECT_EQ(c.read(form), end);
        } catch (const Exception& error) {
            ADD_FAILURE() << end << ": " << Utf8(error.Message());
        }
    }
    for (std::int64_t beyond : {std::int64_t{c.least} - 1, std::int64_t{c.most} + 1}) {
        std::string text = Written(beyond);
        fw::ResourceOverride changed("TFORM1", text);
        try {
            TForm1 form(nullptr);
            ADD_FAILURE() << beyond << " taken";
        } catch (const Exception& error) {
            EXPECT_EQ(Utf8(error.Message()),
                      "Window description, line " + std::to_string(c.line)
                          + ": number out of range: " + std::to_string(beyond));
        }
        EXPECT_EQ(backend.WidgetCount(), 0u) << beyond;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Properties, RangedProperty,
    ::testing::Values(
        RangeCase{"Left", "Left = 250", -100000, 100000, 2, [](const TForm1& f) { return f.Left(); }},
        RangeCase{"Top", "Top = 110", -100000, 100000, 3, [](const TForm1& f) { return f.Top(); }},
        RangeCase{"Width", "Width = 267", 0, 100000, 4, [](const TForm1& f) { return f.Width(); }},
        RangeCase{"Height", "Height = 238", 0, 100000, 5, [](const TForm1& f) { return f.Height(); }},
        RangeCase{"Colour", "Color = clBtnFace", 0, 0xFFFFFF, 7,
                  [](const TForm1& f) { return std::int64_t{f.Color()}; }},
        RangeCase{"FontHeight", "Font.Height = -11", -1000, 1000, 10, [](const TForm1& f) { return f.Font().Height; }},
        RangeCase{"TextHeight", "TextHeight = 13", 0, 10000, 15, [](const TForm1& f) { return f.TextHeight(); }},
        RangeCase{"TabOrder", "TabOrder = 3", 0, 32767, 125, [](const TForm1& f) { return f.Button4->TabOrder(); }},
        RangeCase{"Interval", "Enabled = False", 0, INT_MAX, 129,
                  [](const TForm1& f) { return std::int64_t{f.Timer1->Interval()}; }, "Interval"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the description may say that the real one does not, and how it is
// read.
struct EditedCase {
    const char* name;
    // The first place of each `first` becomes its `second`; an empty one
    // stands for the whole text.
    std::vector<std::pair<std::string, std::string>> edits;
    std::function<void(const TForm1&, const fw::headless::HeadlessBackend&)> check;
};

void PrintTo(const EditedCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditedDescription : public HeadlessTest, public ::testing::WithParamInterface<EditedCase> {};

TEST_P(EditedDescription, IsReadAsWritten)
{
    std::string text = realDescription();
    for (const auto& [from, to] : GetParam().edits) {
        if (from.empty()) {
            text = to;
            continue;
        }
        std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    fw::ResourceOverride changed("TFORM1", text);
    try {
        TForm1 form(nullptr);
        GetParam().check(form, backend);
    } catch (const Exception& error) {
        FAIL() << Utf8(error.Message());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditedDescription,
    ::testing::Values(
        EditedCase{"APlusSign",
                   {{"Left = 250", "Left = +250"}},
                   [](const TForm1& f, const auto&) { EXPECT_EQ(f.Left(), 250); }},
        EditedCase{"LinesEndingInCrLf",
                   {{"Left = 250\n  Top = 110\n", "Left = 250\r\n  Top = 110\r\n"}},
                   [](const TForm1& f, const auto&) {
                       EXPECT_EQ(f.Left(), 250);
                       EXPECT_EQ(f.Top(), 110);
                   }},
        EditedCase{"ADoubledQuote",
                   {{"Caption = 'Form1'", "Caption = 'It''s'"}},
                   [](const TForm1& f, const auto& backend) {
                       EXPECT_EQ(Utf8(f.Caption()), "It's");
                       EXPECT_EQ(Utf8(backend.WidgetOf(f.Widget()).text), "It's");
                   }},
        // Taken after its own font, the form's replaces it.
        EditedCase{
            "ParentFontTrue",
            {{"    Font.Style = [fsBold]\n    ParentFont = False", "    Font.Style = [fsBold]\n    ParentFont = True"}},
            [](const TForm1& f, const auto&) {
                EXPECT_TRUE(f.Label3->ParentFont());
                EXPECT_EQ(f.Label3->Font(), f.Font());
            }},
        EditedCase{"CharacterSets",
                   {{"  Font.Charset = DEFAULT_CHARSET\n  Font.Color", "  Font.Charset = ANSI_CHARSET\n  Font.Color"},
                    {"'use Function'\n    Font.Charset = DEFAULT_CHARSET",
                     "'use Function'\n    Font.Charset = CHINESEBIG5_CHARSET"}},
                   [](const TForm1& f, const auto&) {
                       EXPECT_EQ(f.Font().Charset, TFontCharset::Ansi);
                       EXPECT_EQ(f.Button1->Font().Charset, TFontCharset::Ansi);
                       EXPECT_EQ(f.Label1->Font().Charset, TFontCharset::ChineseBig5);
                       EXPECT_EQ(f.Label2->Font().Charset, TFontCharset::Default);
                   }},
        // A label's empty set clears the styles it took from the form.
        EditedCase{"EveryFontStyle",
                   {{"  Font.Style = []\n  OldCreateOrder",
                     "  Font.Style = [fsBold, fsItalic, fsUnderline, fsStrikeOut]\n  OldCreateOrder"}},
                   [](const TForm1& f, const auto&) {
                       const TFont& font = f.Font();
                       EXPECT_TRUE(font.Bold && font.Italic && font.Underline && font.StrikeOut);
                       EXPECT_EQ(f.Button1->Font(), font);
                       EXPECT_TRUE(f.Button1->ParentFont());
                       const TFont& own = f.Label1->Font();
                       EXPECT_FALSE(own.Bold || own.Italic || own.Underline || own.StrikeOut);
                   }},
        EditedCase{"TheBevelsOnlyLookNamed",
                   {{"    Height = 41\n  end\n  object Label1",
                     "    Height = 41\n    Shape = bsBox\n    Style = bsLowered\n  end\n  object Label1"}},
                   [](const TForm1& f, const auto&) {
                       EXPECT_EQ(f.Bevel1->BoundsRect(), (TRect{8, 40, 161, 41}));
                   }},
        // A plain colour is 0x00BBGGRR; a role, the desktop palette's index
        // with the high byte set.
        EditedCase{
            "EachNamedColour",
            {{"Color = clBtnFace", "Color = clBtnShadow"},
             {"  Font.Color = clWindowText\n  Font.Height = -11", "  Font.Color = clBtnHighlight\n  Font.Height = -11"},
             {"'use Function'\n    Font.Charset = DEFAULT_CHARSET\n    Font.Color = clWindowText",
              "'use Function'\n    Font.Charset = DEFAULT_CHARSET\n    Font.Color = clBlack"},
             {"'use TDateTime'\n    Font.Charset = DEFAULT_CHARSET\n    Font.Color = clWindowText",
              "'use TDateTime'\n    Font.Charset = DEFAULT_CHARSET\n    Font.Color = clWhite"},
             {"    ParentFont = False\n  end\n  object Button1",
              "    ParentFont = False\n    Color = clBtnFace\n  end\n  object Button1"}},
            [](const TForm1& f, const auto&) {
                EXPECT_EQ(f.Color(), 0xFF000010u);
                EXPECT_EQ(f.Label1->Color(), 0xFF000010u);
                EXPECT_EQ(f.Font().Color, 0xFF000014u);
                EXPECT_EQ(f.Label1->Font().Color, 0x000000u);
                EXPECT_EQ(f.Label2->Font().Color, 0xFFFFFFu);
                EXPECT_EQ(f.Label3->Font().Color, 0x800000u);
                EXPECT_EQ(f.Label4->Font().Color, 0xFF000008u);
                EXPECT_EQ(f.Label4->Color(), 0xFF00000Fu);
            }},
        // However little the form holds, the toolkit is told its content
        // and its tab order once it is read.
        EditedCase{"AnEmptyForm",
                   {{"", "object Form1: TForm1\nend\n"}},
                   [](const TForm1& f, const auto& backend) {
                       EXPECT_EQ(f.ComponentCount(), 0);
                       const auto& window = backend.WidgetOf(f.Widget());
                       EXPECT_EQ(window.contentExtent, (TSize{0, 0}));
                       EXPECT_EQ(window.contentExtentChanges, 1);
                       int tabOrders = 0;
                       for (const auto& call : backend.CallsToTheFirstFrame())
                           tabOrders += call.what == "SetTabOrder";
                       EXPECT_EQ(tabOrders, 1);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}
