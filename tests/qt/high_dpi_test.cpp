// The window on an X server whose Xft.dpi is 192, as a desktop at 200 %
// sets it (the test command provides that server): everything is drawn
// at twice its designed size, read back from the screen.
#include "pixel_checks.h"
#include "qt_fixture.h"

namespace {

class HighDpi : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        shot = GrabClient();
        shot.save(COUNTER_SHOT_DIR "/high-dpi.png");
    }

    QImage GrabClient() const { return ScreenImageOf(Widget(form->Button1)->parentWidget()); }

    // Rows of `control`'s device pixels, from the designed top, that hold ink.
    int InkRows(const TControl* control) const
    {
        int rows = 0;
        for (int y = 2 * control->Top(); y < 2 * (control->Top() + control->Height()); ++y) {
            bool ink = false;
            for (int x = 2 * control->Left(); x < 2 * (control->Left() + control->Width()) && !ink; ++x)
                ink = qGray(shot.pixel(x, y)) < 100;
            rows += ink;
        }
        return rows;
    }

    QImage shot;
};

TEST_F(HighDpi, TheWindowIsTwiceItsDesignedSize)
{
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), 2.0);
    EXPECT_EQ(shot.size(), QSize(518, 422));
    // Every component keeps its designed place in the form's own pixels.
    for (const TControl* control : std::initializer_list<const TControl*>{
             form->Bevel1, form->Bevel2, form->Bevel3, form->Button1, form->Button2, form->Button3, form->Button4})
        EXPECT_EQ(Widget(control)->geometry(),
                  QRect(control->Left(), control->Top(), control->Width(), control->Height()))
            << control->Name();
}

TEST_F(HighDpi, FramesAreTwoDevicePixelsWide)
{
    ExpectLoweredBoxes(shot, *form, 2);
}

TEST_F(HighDpi, TextIsDrawnAtTwiceItsHeight)
{
    EXPECT_GT(NavyPixels(shot, *form->Label3, 2), 4 * 40);
    // At 96 dpi the readings' capitals and digits are 13 or 14 pixels high.
    QTest::mouseClick(ButtonOf(form->Button2), Qt::LeftButton);
    shot = GrabClient();
    for (const TLabel* reading : {form->Label1, form->Label2, form->Label4}) {
        EXPECT_GE(InkRows(reading), 26) << reading->Name();
        EXPECT_LE(InkRows(reading), 30) << reading->Name();
    }
}

}

int main(int argc, char** argv)
{
    return RunQtTests(argc, argv);
}
