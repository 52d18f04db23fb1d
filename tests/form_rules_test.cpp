#include "headless_fixture.h"

#include "framework/tab_order.h"
#include "kit/bevel_rule.h"
#include "kit/font_rules.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The rules that every toolkit carries out as the framework tells it.
namespace {

struct TabCase {
    const char* name;
    std::vector<int> orders;  // by creation; the widgets are numbered 1, 2, ...
    std::vector<int> sequence;
};

void PrintTo(const TabCase& c, std::ostream* os)
{
    *os << c.name;
}

class TabSequenceTable : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabSequenceTable, GivenOrdersAscendingTiesByCreationUngivenLast)
{
    struct Stop final : fw::ButtonWidget {
        void SetBounds(const TRect&) override {}
        TSize SetText(const AnsiString&) override { return {}; }
        TSize SetFont(const TFont&) override { return {}; }
        void SetColor(TColor) override {}
    };
    std::vector<Stop> widgets(GetParam().orders.size());
    std::vector<fw::TabStop> stops;
    for (std::size_t i = 0; i < widgets.size(); ++i)
        stops.push_back({&widgets[i], GetParam().orders[i]});
    std::vector<fw::Widget*> expected;
    for (int number : GetParam().sequence)
        expected.push_back(&widgets[static_cast<std::size_t>(number - 1)]);
    EXPECT_EQ(fw::TabSequence(stops), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabSequenceTable,
                         ::testing::Values(TabCase{"None", {}, {}}, TabCase{"Ascending", {0, 1, 2, 3}, {1, 2, 3, 4}},
                                           TabCase{"Descending", {3, 2, 1, 0}, {4, 3, 2, 1}},
                                           TabCase{"Gaps", {7, 0, 30}, {2, 1, 3}},
                                           TabCase{"TiesByCreation", {1, 0, 1, 0}, {2, 4, 1, 3}},
                                           TabCase{"UngivenLastByCreation", {-1, 2, -1, 0}, {4, 2, 1, 3}},
                                           TabCase{"AllUngiven", {-1, -1, -1}, {1, 2, 3}},
                                           // Enough stops that an unstable sort would reorder the ties.
                                           TabCase{"TiesAmongSeventeen",
                                                   {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1},
                                                   {1, 4, 7, 10, 13, 16, 2, 5, 8, 11, 14, 17, 3, 6, 9, 12, 15}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, TheToolkitGetsTheFormsTabStopsInOrderAsTheyChange)
{
    const fw::headless::HeadlessToolkit::Widget& window = backend.WidgetOf(form->Widget());
    auto handles = [](std::initializer_list<TButton*> buttons) {
        std::vector<fw::Widget*> result;
        for (TButton* button : buttons)
            result.push_back(button->Widget());
        return result;
    };
    form->Button1->SetTabOrder(9);
    EXPECT_EQ(window.tabStops, handles({form->Button2, form->Button3, form->Button4, form->Button1}));
    form->Button3->SetTabOrder(-1);
    EXPECT_EQ(window.tabStops, handles({form->Button2, form->Button4, form->Button1, form->Button3}));
    form->Button4->SetTabOrder(1);
    EXPECT_EQ(window.tabStops, handles({form->Button2, form->Button4, form->Button1, form->Button3}));
    delete std::exchange(form->Button2, nullptr);
    EXPECT_EQ(window.tabStops, handles({form->Button4, form->Button1, form->Button3}));
}

// The keys go by the tab stops the form told, from the first of them;
// Escape presses no button.
TEST_F(FormTest, KeysFollowTheToldTabStopsAndPressOnlyTheFocusedButton)
{
    using Key = fw::headless::HeadlessToolkit::Key;
    using Did = fw::headless::HeadlessToolkit::KeyRecord::Did;
    form->Button1->SetTabOrder(9);
    form->Show();
    ASSERT_EQ(backend.Focus(), form->Button2->Widget());
    for (Key key : {Key::Tab, Key::Escape, Key::Enter, Key::Tab, Key::Tab, Key::Tab, Key::Space})
        backend.PressKey(form->Widget(), key);
    EXPECT_EQ(backend.KeysPressed(),
              (std::vector<fw::headless::HeadlessToolkit::KeyRecord>{
                  {Key::Tab, Did::MovedFocus, form->Button3->Widget()},
                  {Key::Escape, Did::Nothing, 0},
                  {Key::Enter, Did::Clicked, form->Button3->Widget()},
                  {Key::Tab, Did::MovedFocus, form->Button4->Widget()},
                  {Key::Tab, Did::MovedFocus, form->Button1->Widget()},
                  {Key::Tab, Did::MovedFocus, form->Button2->Widget()},
                  {Key::Space, Did::Clicked, form->Button2->Widget()},
              }));
    EXPECT_EQ(TForm1Access::Mode(*form), TForm1::Seconds);
}

// The description's outer size less the frame that the toolkit answers.
TEST_F(HeadlessTest, TheFormsClientAreaIsTheOuterSizeLessTheAnsweredFrame)
{
    struct Case {
        std::optional<TSize> frame;
        TRect told;
    };
    for (Case c : {Case{std::nullopt, {250, 110, 259, 211}}, Case{TSize{0, 0}, {250, 110, 267, 238}},
                   Case{TSize{12, 40}, {250, 110, 255, 198}}, Case{TSize{300, 300}, {250, 110, 0, 0}}}) {
        if (c.frame)
            backend.SetFrame(*c.frame);
        TForm1 form(nullptr);
        EXPECT_EQ(form.BoundsRect(), (TRect{250, 110, 267, 238}));
        EXPECT_EQ(backend.WidgetOf(form.Widget()).bounds, c.told);
    }
}

// The right and bottom-most edge of the components, told only when it
// changes. At the start Bevel3 (8 + 241, 152 + 41) and Label4's design
// caption of 29 bytes, 10 pixels each, from 24 on, reach furthest.
TEST_F(FormTest, TheContentExtentFollowsTheComponentsBothWays)
{
    const fw::headless::HeadlessToolkit::Widget& window = backend.WidgetOf(form->Widget());
    EXPECT_EQ(window.contentExtent, (TSize{24 + 29 * 10, 193}));
    EXPECT_EQ(window.contentExtentChanges, 1);

    struct Step {
        const char* what;
        std::function<void(TForm1&)> change;
        TSize extent;
        int changes;
    };
    const Step steps[] = {
        {"a short reading shrinks it to the frame", [](TForm1& f) { f.Label4->SetCaption("0"); }, {249, 193}, 2},
        {"another label within it tells nothing", [](TForm1& f) { f.Label1->SetCaption("00:00:00"); }, {249, 193}, 2},
        {"a long reading grows it",
         [](TForm1& f) { f.Label4->SetCaption(std::string(40, '0').c_str()); },
         {24 + 400, 193},
         3},
        {"a label moved down", [](TForm1& f) { f.Label4->SetBounds(24, 300, 400, 23); }, {424, 300 + 23}, 4},
        {"the label back and short",
         [](TForm1& f) {
             f.Label4->SetCaption("0");
             f.Label4->SetBounds(24, 160, 10, 23);
         },
         {249, 193},
         6},
        {"a frame that goes", [](TForm1& f) { delete std::exchange(f.Bevel3, nullptr); }, {249, 183}, 7},
    };
    for (const Step& step : steps) {
        step.change(*form);
        EXPECT_EQ(window.contentExtent, step.extent) << step.what;
        EXPECT_EQ(window.contentExtentChanges, step.changes) << step.what;
    }
}

TEST_F(FormTest, LabelsTellTheToolkitWhetherTheyAreSizedToTheirText)
{
    for (TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4})
        EXPECT_EQ(backend.WidgetOf(label->Widget()).autoSize, true) << label->Name();
    EXPECT_FALSE(backend.WidgetOf(form->Button1->Widget()).autoSize.has_value());

    TLabel* label = form->Label1;
    label->SetAutoSize(false);
    EXPECT_EQ(backend.WidgetOf(label->Widget()).autoSize, false);
    TRect fixed = label->BoundsRect();
    label->SetCaption("00:00:00:00:00");
    EXPECT_EQ(backend.WidgetOf(label->Widget()).bounds, fixed);
    label->SetAutoSize(true);
    EXPECT_EQ(backend.WidgetOf(label->Widget()).autoSize, true);
    TSize extent = fw::headless::HeadlessToolkit::Extent(label->Font(), "00:00:00:00:00");
    EXPECT_EQ(backend.WidgetOf(label->Widget()).bounds, (TRect{fixed.Left, fixed.Top, extent.Width, extent.Height}));
}

// Controls that follow the form take each colour and font it is given,
// until they are given their own.
TEST_F(FormTest, ControlsFollowTheFormsColourAndFontUntilGivenTheirOwn)
{
    TLabel* labels[] = {form->Label1, form->Label2, form->Label3, form->Label4};
    for (TColor colour : {clWhite, clBtnFace}) {
        form->SetColor(colour);
        for (TLabel* label : labels) {
            EXPECT_EQ(label->Color(), colour) << label->Name();
            EXPECT_EQ(backend.WidgetOf(label->Widget()).color, colour) << label->Name();
        }
    }
    form->Label1->SetColor(clBlack);
    form->SetColor(clWhite);
    EXPECT_EQ(form->Label1->Color(), clBlack);
    EXPECT_EQ(form->Label2->Color(), clWhite);

    TFont designed = form->Font();
    TFont bold = designed;
    bold.Bold = true;
    TFont big = bold;
    big.Height = -13;
    for (const TFont& font : {bold, big}) {
        form->SetFont(font);
        for (TButton* button : {form->Button1, form->Button2, form->Button3}) {
            EXPECT_EQ(button->Font(), font) << button->Name();
            EXPECT_EQ(backend.WidgetOf(button->Widget()).font, font) << button->Name();
            EXPECT_TRUE(button->ParentFont()) << button->Name();
        }
        EXPECT_EQ(form->Button4->Font(), designed);
        EXPECT_EQ(form->Label1->Font().Height, -19);
    }
    form->Button1->SetFont(designed);
    EXPECT_FALSE(form->Button1->ParentFont());
    form->SetFont(bold);
    EXPECT_EQ(form->Button1->Font(), designed);
    EXPECT_EQ(form->Button2->Font(), bold);
}

// A toolkit that takes a widget's state in parts is told all of it, the
// font before the text that is measured in it, and the bounds last.
TEST_F(HeadlessTest, AWidgetToldItsStateInPartsHasItAllWithTheBoundsFittedLast)
{
    struct : fw::WidgetEvents {
    } events;
    fw::Made<fw::FormWidget> form = backend.CreateForm(fw::WidgetState{}, events);
    ASSERT_TRUE(form.widget);
    struct Case {
        fw::WidgetState state;
        TRect bounds;  // with the extent of the text in its font
    };
    const TFont font{.Height = -19};
    const TSize extent = fw::headless::HeadlessToolkit::Extent(font, "00:00");
    for (const Case& c :
         {Case{{"Label9", {5, 6, 70, 20}, "00:00", font, clWhite, true}, {5, 6, extent.Width, extent.Height}},
          Case{{"Bevel9", {8, 9, 100, 41}, "", font, std::nullopt, std::nullopt}, {8, 9, 100, 41}}}) {
        fw::Made<fw::LabelWidget> made = backend.CreateLabel(*form.widget, fw::WidgetState{});
        ASSERT_TRUE(made.widget);
        TSize extent = fw::TellMadeState(*made.widget, c.state);
        EXPECT_EQ(extent, fw::headless::HeadlessToolkit::Extent(font, c.state.text));
        const fw::headless::HeadlessToolkit::Widget& widget = backend.WidgetOf(made.widget.get());
        EXPECT_EQ(widget.name, c.state.name);
        EXPECT_EQ(widget.text, c.state.text);
        EXPECT_EQ(widget.font, font);
        EXPECT_EQ(widget.color, c.state.color);
        EXPECT_EQ(widget.autoSize, c.state.autoSize);
        EXPECT_EQ(widget.bounds, c.bounds);
        EXPECT_EQ(backend.CallsToTheFirstFrame().back(),
                  (fw::headless::HeadlessToolkit::WidgetCall{"SetBounds", made.widget.get()}));
    }
}

TEST(FontRules, HeightSignSaysCharacterOrCellHeight)
{
    struct Case {
        int height;
        fw::FontPixelHeight rule;
        int characterPixels;
    };
    for (Case c : {Case{-11, {11, true}, 11}, Case{-19, {19, true}, 19}, Case{13, {13, false}, 10},
                   Case{24, {24, false}, 20}, Case{1, {1, false}, 0}, Case{0, {0, false}, 0}}) {
        EXPECT_EQ(fw::PixelHeightOf(c.height), c.rule) << c.height;
        EXPECT_EQ(fw::CharacterPixels(fw::PixelHeightOf(c.height)), c.characterPixels) << c.height;
    }
}

TEST(FontRules, ToolkitsAreGivenAtLeastOnePixelOfCharacterHeight)
{
    struct Case {
        int height;
        int pixels;
    };
    for (Case c : {Case{-11, 11}, Case{13, 10}, Case{-1, 1}, Case{1, 1}, Case{0, 1}, Case{24, 20}})
        EXPECT_EQ(fw::CharacterPixelsToSet(c.height), c.pixels) << c.height;
}

TEST(FontRules, OnlyAChangeOfDigitsForDigitsKeepsTheExtentAndNamesItsSpan)
{
    using Change = std::optional<fw::TextChange>;
    struct Case {
        std::string_view from, to;
        Change change;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"00:00:09:98", "00:00:09:99", fw::TextChange{10, 11}},
             {"00:00:09", "00:00:10", fw::TextChange{6, 8}},  // 0 and 9 are digits
             {"00:09:59", "00:10:00", fw::TextChange{3, 8}},  // from the first to the last changed
             {"00:00:09:99", "00:00:10: 0", std::nullopt},  // a digit becomes a blank
             {"00:00:00: 9", "00:00:00:10", std::nullopt},  // and a blank a digit
             {"00:00", "00:00", fw::TextChange{5, 5}},
             {"", "", fw::TextChange{0, 0}},
             {"00:00:59", "00.00.59", std::nullopt},  // the separator changed
             {"0:00", "00:00", std::nullopt},  // longer
             {"\xb5\x4c"
              "1",
              "\xb5\x4c"
              "2",
              fw::TextChange{2, 3}},  // a double-byte character kept
             {"\xb5\x4c"
              "1",
              "\xb5\x4d"
              "1",
              std::nullopt},
         }) {
        EXPECT_EQ(fw::DigitsChange(c.from, c.to), c.change) << c.from << " -> " << c.to;
    }
    EXPECT_EQ(fw::DigitsChange<wchar_t>(L"\x7121 12", L"\x7121 34"), (fw::TextChange{2, 4}));
}

TEST(BevelRule, EdgesAreWholePixelsOfTheScalesWholePart)
{
    struct Case {
        double scale;
        int edge;
    };
    // A scale that rounding left a hair under its whole part counts as it.
    for (Case c : {Case{0.5, 1}, Case{1, 1}, Case{1.25, 1}, Case{1.5, 1}, Case{2, 2}, Case{2.5, 2}, Case{3, 3},
                   Case{1.9999999999, 2}})
        EXPECT_EQ(fw::BevelEdgePixels(c.scale), c.edge) << c.scale;
}

// Shadow top and left, then highlight bottom and right, which are drawn
// last and so take the two corners where the colours meet.
TEST(BevelRule, StrokesInDrawingOrder)
{
    auto strokes = fw::BevelStrokes<int>(10, 6, 2);
    struct Expected {
        TColor color;
        TRect rect;
    };
    const Expected expected[] = {{clBtnShadow, {0, 0, 10, 2}},
                                 {clBtnShadow, {0, 0, 2, 6}},
                                 {clBtnHighlight, {0, 4, 10, 2}},
                                 {clBtnHighlight, {8, 0, 2, 6}}};
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        EXPECT_EQ(strokes[i].color, expected[i].color) << i;
        EXPECT_EQ((TRect{strokes[i].left, strokes[i].top, strokes[i].width, strokes[i].height}), expected[i].rect) << i;
    }
}

}
