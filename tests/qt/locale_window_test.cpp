// The window started under the locale that LC_ALL or LANG names shows the
// clock reading with that locale's separator (COUNTER_SEPARATOR; "none" for
// none at all).
#include "qt_fixture.h"

#include <cstdlib>

namespace {

TEST_F(WindowTest, ClockReadingUsesTheLocalesSeparator)
{
    const char* setting = std::getenv("COUNTER_SEPARATOR");
    ASSERT_NE(setting, nullptr);
    std::string separator = std::string(setting) == "none" ? "" : setting;
    QTest::mouseClick(ButtonOf(form->Button2), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Text(form->Label1) == "00:00:01"; }, 5000));
    EXPECT_EQ(Text(form->Label2), "00" + separator + "00" + separator + "01");
    EXPECT_EQ(Text(form->Label4), Text(form->Label2));
}

}

int main(int argc, char** argv)
{
    return RunQtTests(argc, argv);
}
