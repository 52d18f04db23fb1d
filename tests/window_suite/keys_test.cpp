// The keyboard, as the dialog rules of the desktop give it to the buttons.
#include "suite_fixture.h"

#include "../mode_table.h"

namespace {

TEST_F(Window, FocusStartsOnTheMinutesButtonAndTabGoesRoundTheButtonsInOrder)
{
    EXPECT_EQ(driver->Focus(), "Button1");
    for (const char* next : {"Button2", "Button3", "Button4", "Button1"}) {
        driver->Type(Key::Tab);
        EXPECT_EQ(driver->Focus(), next);
    }
}

struct KeyRow {
    const char* name;
    Key key;
    int tabs;  // from the first focus
    std::string tickReading;  // what Label1 shows afterwards
    std::string clockReading;  // Label2
};

void PrintTo(const KeyRow& row, std::ostream* os)
{
    *os << row.name;
}

const KeyRow KeyRows[] = {
    {"Space", Key::Space, 1, "00:00:00", "00:00:00"},
    {"Enter", Key::Enter, 2, "00:00:00:0", NotShown},
    {"Escape", Key::Escape, 1, "use Function", "use TDateTime"},
};

class Keys : public Window, public ::testing::WithParamInterface<KeyRow> {};

// Space and Enter press the focused button; Escape presses none, nor
// closes the window.
TEST_P(Keys, PressTheFocusedButtonOrNone)
{
    const KeyRow& row = GetParam();
    if (row.key == Key::Escape && driver->KeysModelled())
        GTEST_SKIP() << "the keys follow the toolkit's model of the dialog rules, which gives Escape no button: "
                        "nothing of the program is consulted";
    bool closed = false;
    form->SetCloseAction([&] { closed = true; });
    for (int i = 0; i < row.tabs; ++i)
        driver->Type(Key::Tab);
    std::string focused = driver->Focus();
    driver->Type(row.key);
    EXPECT_EQ(driver->Text("Label1"), row.tickReading);
    EXPECT_EQ(driver->Text("Label2"), row.clockReading);
    EXPECT_EQ(driver->Focus(), focused);
    EXPECT_FALSE(closed);
}

INSTANTIATE_TEST_SUITE_P(Window, Keys, ::testing::ValuesIn(KeyRows),
                         [](const auto& info) { return std::string(info.param.name); });

}
