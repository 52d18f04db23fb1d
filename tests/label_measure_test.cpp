// When the framework has a label's text laid out again, and when it keeps
// the extent it was told: the headless toolkit counts what it measured.
#include "headless_fixture.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace {

struct Case {
    const char* what;
    const char* from;
    const char* to;
    bool digitsShareWidth;
    // The span told with the text where it was not measured.
    std::optional<fw::TextChange> change;
};

}

TEST_F(FormTest, ALabelIsMeasuredAgainUnlessOnlyItsDigitsChangedInAFaceWhoseDigitsShareOneWidth)
{
    TLabel* label = form->Label4;
    for (const Case& c : std::initializer_list<Case>{
             {"a reading moved on by a tick", "00:00:09:98", "00:00:09:99", true, fw::TextChange{10, 11}},
             {"a minute turned", "00:00:59:99", "00:01:00:00", true, fw::TextChange{4, 11}},
             {"in a face whose digits differ in width", "00:00:09:98", "00:00:09:99", false, std::nullopt},
             {"a digit became a blank", "00:00:09:99", "00:00:10: 0", true, std::nullopt},
             {"a blank became a digit", "00:00:00: 9", "00:00:00:10", true, std::nullopt},
             {"longer", "9", "10", true, std::nullopt},
             {"the separator changed", "00:00:59", "00.00.59", true, std::nullopt},
             {"a double-byte character kept",
              "\xb5\x4c"
              "1",
              "\xb5\x4c"
              "2",
              true, fw::TextChange{2, 3}},
             {"a double-byte character changed",
              "\xb5\x4c"
              "1",
              "\xb5\x4d"
              "1",
              true, std::nullopt},
         }) {
        backend.SetDigitsShareWidth(c.digitsShareWidth);
        label->SetCaption(c.from);
        const auto& widget = backend.WidgetOf(label->Widget());
        int measures = widget.textMeasures;
        label->SetCaption(c.to);
        EXPECT_EQ(widget.textMeasures - measures, c.change ? 0 : 1) << c.what;
        EXPECT_EQ(widget.sameExtentChange, c.change) << c.what;
        EXPECT_EQ(Utf8(widget.text), Utf8(c.to)) << c.what;
        TSize extent = fw::headless::HeadlessToolkit::Extent(label->Font(), c.to);
        EXPECT_EQ(widget.bounds, (TRect{label->Left(), label->Top(), extent.Width, extent.Height})) << c.what;
    }
}

// Only a label's extent is kept: the rest have every text measured.
TEST_F(FormTest, AButtonIsMeasuredOnEveryChange)
{
    const auto& widget = backend.WidgetOf(form->Button1->Widget());
    form->Button1->SetCaption("1");
    int measures = widget.textMeasures;
    form->Button1->SetCaption("2");
    EXPECT_EQ(widget.textMeasures - measures, 1);
}

// A new font is measured, and the next change of digits asks the toolkit
// of that font.
TEST_F(FormTest, ALabelKeepsTheExtentItsNewFontWasMeasuredIn)
{
    TLabel* label = form->Label4;
    label->SetCaption("00:01");
    TFont font = label->Font();
    font.Height *= 2;
    label->SetFont(font);
    const auto& widget = backend.WidgetOf(label->Widget());
    int measures = widget.textMeasures;
    label->SetCaption("00:02");
    EXPECT_EQ(widget.textMeasures, measures);
    TSize extent = fw::headless::HeadlessToolkit::Extent(font, "00:02");
    EXPECT_EQ(widget.bounds, (TRect{label->Left(), label->Top(), extent.Width, extent.Height}));
}
