// The window on a Wayland compositor, which the test command starts; the
// program picks the platform itself, as on a user's desktop.
#include "pixel_checks.h"
#include "qt_fixture.h"

#include <QGuiApplication>
#include <set>
#include <string>

namespace {

TEST_F(WindowTest, RunsNativelyOnWayland)
{
    EXPECT_EQ(QGuiApplication::platformName().toStdString(), "wayland");
}

TEST_F(WindowTest, APressStartsAModeAndTheReadingsTick)
{
    QTest::mouseClick(ButtonOf(form->Button4), Qt::LeftButton);
    EXPECT_EQ(Text(form->Label2), "無法顯示    ");
    std::set<std::string> ticks, mixed;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            ticks.insert(Text(form->Label1));
            mixed.insert(Text(form->Label4));
            return ticks.size() > 5 && mixed.size() > 5;
        },
        5000))
        << ticks.size() << " tick readings, " << mixed.size() << " mixed readings";
}

// Wayland lets no client read the screen: the form draws itself into an
// image, as the compositor gets it.
TEST_F(WindowTest, TheFormsPictureShowsTheBevelsAndTheNavyTitle)
{
    QWidget* client = Widget(form->Button1)->parentWidget();
    QImage shot = client->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(259, 211));
    shot.save(COUNTER_SHOT_DIR "/wayland.png");
    ExpectLoweredBoxes(shot, *form);
    EXPECT_GT(NavyPixels(shot, *form->Label3), 40);
}

}

int main(int argc, char** argv)
{
    return RunQtTests(argc, argv);
}
