// Where the components lie and how they are painted, against the window
// description the form was read from.
#include "../set_by.h"
#include "suite_fixture.h"

#include "framework/description.h"
#include "framework/resources.h"

namespace {

struct Designed {
    std::string name;
    std::string className;
    TRect bounds;
};

// The components of the stored description, with the rectangle each is
// given there.
std::vector<Designed> DesignedComponents()
{
    std::optional<std::string_view> text = fw::FindResource("TFORM1");
    if (!text)
        return {};
    std::vector<Designed> components;
    for (const fw::ObjectNode& node : fw::ParseDescription(*text).children) {
        Designed component{node.name, node.className, {}};
        for (const fw::PropertyNode& property : node.properties) {
            int value = static_cast<int>(property.value.integer);
            if (property.name == "Left")
                component.bounds.Left = value;
            else if (property.name == "Top")
                component.bounds.Top = value;
            else if (property.name == "Width")
                component.bounds.Width = value;
            else if (property.name == "Height")
                component.bounds.Height = value;
        }
        components.push_back(component);
    }
    return components;
}

std::vector<Designed> DesignedOf(std::string_view className)
{
    std::vector<Designed> found;
    for (const Designed& component : DesignedComponents())
        if (component.className == className)
            found.push_back(component);
    return found;
}

TEST_F(Window, ButtonsAndFramesLieAtTheirDesignedRectangles)
{
    std::vector<Designed> buttons = DesignedOf("TButton");
    ASSERT_EQ(buttons.size(), 4u);
    for (const Designed& button : buttons)
        EXPECT_EQ(driver->Rect(button.name), button.bounds) << button.name;
    std::vector<Designed> bevels = DesignedOf("TBevel");
    ASSERT_EQ(bevels.size(), 3u);
    // A frame drawn by the form itself is placed by its pixels, below; a
    // backend without pixels has a widget for each.
    for (const Designed& bevel : bevels) {
        if (std::optional<TRect> rect = driver->Rect(bevel.name)) {
            EXPECT_EQ(*rect, bevel.bounds) << bevel.name;
        } else if (!driver->Colors()) {
            ADD_FAILURE() << bevel.name << " has no widget, and there are no pixels to find it by";
        }
    }
}

// Labels keep their designed left and top and take their text's extent,
// whatever the text.
TEST_F(Window, LabelsStayAtTheirDesignedPlaceSizedToTheirText)
{
    std::vector<Designed> labels = DesignedOf("TLabel");
    ASSERT_EQ(labels.size(), 4u);
    for (const Designed& label : labels) {
        SCOPED_TRACE(label.name);
        TLabel& control = LabelNamed(label.name);
        std::optional<TRect> designed = driver->Rect(label.name);
        ASSERT_TRUE(designed.has_value());
        EXPECT_EQ(designed->Left, label.bounds.Left);
        EXPECT_EQ(designed->Top, label.bounds.Top);
        EXPECT_EQ(*designed, control.BoundsRect());

        control.SetCaption("0");
        std::optional<TRect> narrow = driver->Rect(label.name);
        control.SetCaption("00:00:00:00:00");
        std::optional<TRect> wide = driver->Rect(label.name);
        ASSERT_TRUE(narrow && wide);
        for (const TRect& rect : {*narrow, *wide}) {
            EXPECT_EQ(rect.Left, label.bounds.Left);
            EXPECT_EQ(rect.Top, label.bounds.Top);
        }
        EXPECT_GT(narrow->Width, 0);
        EXPECT_GT(wide->Width, 2 * narrow->Width);
        EXPECT_EQ(*wide, control.BoundsRect());
    }
}

// As the eye weighs the three primaries.
int Lightness(std::uint32_t color)
{
    return static_cast<int>(299 * (color >> 16 & 0xFF) + 587 * (color >> 8 & 0xFF) + 114 * (color & 0xFF));
}

std::string Hex(std::uint32_t color)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06X", color);
    return text;
}

// The heading's text is navy (0x800000 as 0x00BBGGRR): where it has ink,
// blue rises above red and green, and red never above blue.
TEST_F(Window, TheHeadingIsDrawnInNavy)
{
    if (!driver->Colors())
        GTEST_SKIP() << "this backend has no pixels";
    std::optional<TRect> heading = driver->Rect("Label3");
    ASSERT_TRUE(heading.has_value());
    std::optional<Picture> shot = driver->Pixels(*heading);
    ASSERT_TRUE(shot.has_value());
    int blue = 0, red = 0;
    for (int y = 0; y < shot->Height(); ++y)
        for (int x = 0; x < shot->Width(); ++x) {
            int r = static_cast<int>(shot->At(x, y) >> 16), g = static_cast<int>(shot->At(x, y) >> 8 & 0xFF),
                b = static_cast<int>(shot->At(x, y) & 0xFF);
            blue += b > r + 32 && b > g + 32;
            red += r > b + 32;
        }
    EXPECT_GT(blue, 20);
    EXPECT_EQ(red, 0);
}

// One pixel wide, shadow on the top and left edges, highlight on the
// bottom and right drawn over them where they meet, nothing of its own
// inside or beyond. Lowered: the shadow is the darker, whichever colours
// the backend names them by.
TEST_F(Window, FramesAreLoweredOnePixelBoxes)
{
    std::optional<FrameColors> colors = driver->Colors();
    if (!colors)
        GTEST_SKIP() << "this backend has no pixels";
    ASSERT_LT(Lightness(colors->shadow), Lightness(colors->highlight))
        << Hex(colors->shadow) << " is the shadow, " << Hex(colors->highlight) << " the highlight";
    std::vector<Designed> bevels = DesignedOf("TBevel");
    ASSERT_EQ(bevels.size(), 3u);
    for (const Designed& bevel : bevels) {
        SCOPED_TRACE(bevel.name);
        const TRect& b = bevel.bounds;
        std::optional<Picture> shot = driver->Pixels({b.Left - 1, b.Top - 1, b.Width + 2, b.Height + 2});
        ASSERT_TRUE(shot.has_value());
        // In the picture's coordinates: the frame from 1 to w, h.
        int w = b.Width, h = b.Height;
        auto expect = [&](int x, int y, std::uint32_t color, const char* what) {
            EXPECT_EQ(Hex(shot->At(x, y)), Hex(color)) << what << " at " << x - 1 << "," << y - 1;
        };
        for (int x = 1; x < w; ++x) {
            expect(x, 1, colors->shadow, "top");
            expect(x + 1, h, colors->highlight, "bottom");
        }
        for (int y = 1; y < h; ++y) {
            expect(1, y, colors->shadow, "left");
            expect(w, y + 1, colors->highlight, "right");
        }
        expect(w, 1, colors->highlight, "top right corner");
        expect(1, h, colors->highlight, "bottom left corner");
        expect(2, 2, colors->face, "inside");
        expect(w - 1, h - 1, colors->face, "inside");
        expect(4, h - 1, colors->face, "inside");
        expect(w / 2, 0, colors->face, "above");
        expect(0, h / 2, colors->face, "left of it");
        expect(w / 2, h + 1, colors->face, "below");
        expect(w + 1, h / 2, colors->face, "right of it");
    }
}

struct Shortening {
    const char* before;
    const char* after;
};

const Shortening Shortenings[] = {
    {"00:00:09:99", "00:00:10: 0"},
    {"use Function", "0"},
};

class ReadingChanges : public Window, public ::testing::WithParamInterface<SetBy> {
protected:
    void Set(TLabel& label, const char* text)
    {
        if (GetParam() == SetBy::Caption)
            label.SetCaption(AnsiString(text));
        else
            SetInATick([&] { label.SetCaption(AnsiString(text)); });
    }
};

// What the longer text drew right of the shorter one is painted over with
// the face.
TEST_P(ReadingChanges, LeaveNothingOfALongerOneBehind)
{
    std::optional<FrameColors> colors = driver->Colors();
    if (!colors)
        GTEST_SKIP() << "this backend has no pixels";
    TLabel& label = LabelNamed("Label1");
    for (const Shortening& change : Shortenings) {
        SCOPED_TRACE(change.after);
        ASSERT_NO_FATAL_FAILURE(Set(label, change.before));
        std::optional<TRect> longer = driver->Rect("Label1");
        ASSERT_TRUE(longer.has_value());
        ASSERT_NO_FATAL_FAILURE(Set(label, change.after));
        std::optional<TRect> shorter = driver->Rect("Label1");
        ASSERT_TRUE(shorter.has_value());
        ASSERT_LT(shorter->Width, longer->Width);
        TRect rest{shorter->Left + shorter->Width, longer->Top, longer->Width - shorter->Width, longer->Height};

        ASSERT_NO_FATAL_FAILURE(Set(label, change.before));
        std::optional<Picture> drawn = driver->Pixels(rest);
        ASSERT_TRUE(drawn.has_value());
        int ink = 0;
        for (int y = 0; y < rest.Height; ++y)
            for (int x = 0; x < rest.Width; ++x)
                ink += drawn->At(x, y) != colors->face;
        ASSERT_GT(ink, 0) << "the longer text draws nothing there";

        ASSERT_NO_FATAL_FAILURE(Set(label, change.after));
        std::optional<Picture> left = driver->Pixels(rest);
        ASSERT_TRUE(left.has_value());
        int remains = 0;
        std::string first;
        for (int y = 0; y < rest.Height; ++y)
            for (int x = 0; x < rest.Width; ++x)
                if (left->At(x, y) != colors->face && remains++ == 0)
                    first = Hex(left->At(x, y)) + " at " + std::to_string(rest.Left + x) + ","
                        + std::to_string(rest.Top + y);
        EXPECT_EQ(remains, 0) << "first: " << first;
    }
}

// From another text of the same width (a tick that changes digits only),
// from a longer one and from a shorter one.
const Shortening Changes[] = {
    {"00:00:10:88", "00:00:10:11"},
    {"00:00:09:99", "00:00:10: 0"},
    {"00:00:10: 0", "00:00:09:99"},
};

// A reading shows the same pixels however it was reached: nothing of the
// text before stays, whether the label kept its width or changed it.
TEST_P(ReadingChanges, LookTheSameHoweverTheyWereReached)
{
    if (!driver->Colors())
        GTEST_SKIP() << "this backend has no pixels";
    TLabel& label = LabelNamed("Label1");
    for (const Shortening& change : Changes) {
        SCOPED_TRACE(std::string(change.before) + " to " + change.after);
        ASSERT_NO_FATAL_FAILURE(Set(label, change.before));
        std::optional<TRect> before = driver->Rect("Label1");
        ASSERT_NO_FATAL_FAILURE(Set(label, change.after));
        std::optional<TRect> after = driver->Rect("Label1");
        ASSERT_TRUE(before && after);
        TRect both{after->Left, after->Top, std::max(before->Width, after->Width) + 4,
                   std::max(before->Height, after->Height)};
        std::optional<Picture> reached = driver->Pixels(both);
        // Set again from a text that leaves every pixel of the area alone
        // but for its own, at the left edge.
        ASSERT_NO_FATAL_FAILURE(Set(label, "0"));
        ASSERT_NO_FATAL_FAILURE(Set(label, change.after));
        std::optional<Picture> fresh = driver->Pixels(both);
        ASSERT_TRUE(reached && fresh);
        EXPECT_TRUE(*reached == *fresh);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, ReadingChanges, ::testing::Values(SetBy::Caption, SetBy::Tick),
                         [](const auto& info) { return NameOf(info.param); });

}
