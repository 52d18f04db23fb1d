// The real window on a real X server, read back from the screen.
#include "pixel_checks.h"
#include "qt_fixture.h"

#include <QPainter>
#include <QScreen>
#include <map>

namespace {

class WindowPixels : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        shot = ScreenImageOf(Widget(form->Button1)->parentWidget());
        ASSERT_FALSE(shot.isNull());
        shot.save(COUNTER_SHOT_DIR "/window.png");
    }

    QRgb At(int x, int y) const { return shot.pixel(x, y); }

    QImage Grab(const TLabel* label) const { return ScreenImageOf(LabelOf(label), 60); }

    QImage shot;
};

TEST_F(WindowPixels, FramesAreLoweredOnePixelBoxes)
{
    ExpectLoweredBoxes(shot, *form);
}

TEST_F(WindowPixels, TitleIsNavy)
{
    EXPECT_GT(NavyPixels(shot, *form->Label3), 40);
}

TEST_F(WindowPixels, ChineseCaptionsAreDrawnAsGlyphsNotBoxes)
{
    QFont font = LabelOf(form->Label4)->font();
    auto render = [&font](const QString& text) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(5, 30, text);
        return image;
    };
    QImage missing = render(QString(QChar(0x0378)));  // unassigned: drawn as a box
    for (char32_t c : std::u32string_view(U"綜合上兩優點方法分秒無法顯示"))
        EXPECT_NE(render(QString::fromUcs4(&c, 1)), missing) << static_cast<unsigned>(c);

    int ink = 0;
    const TLabel* label = form->Label4;
    for (int y = label->Top(); y < label->Top() + label->Height(); ++y)
        for (int x = label->Left(); x < label->Left() + label->Width(); ++x)
            ink += qGray(At(x, y)) < 100;
    EXPECT_GT(ink, 200);
}

// A new reading repaints only from its first change on: what it leaves on
// the screen must be what drawing the whole text afresh gives.
TEST_F(WindowPixels, ChangedReadingsLeaveWhatAFullRepaintDraws)
{
    TLabel* label = form->Label2;
    for (const char* reading : {"00:00:09:99", "00:00:10:00", "00:00:10:01", "00:01:11:1", "1", "00:00:00:00",
                                "W/j.W/j", "W/jW/j", "-00:-01:-01:-10", "00:00:00:00"}) {
        label->SetCaption(AnsiString(reading));
        QImage changed = Grab(label);
        LabelOf(label)->repaint();
        EXPECT_EQ(changed, Grab(label)) << reading;
    }
}

// The same readings set by ticks, which copy their glyphs from tiles drawn
// once: each must leave what drawing the whole text afresh gives.
TEST_F(WindowPixels, TickedReadingsLeaveWhatAFullRepaintDraws)
{
    TLabel* label = form->Label2;
    for (const char* reading : {"00:00:09:99", "00:00:10:00", "00:00:10:01", "00:01:11:1", "1", "00:00:00:00",
                                "W/j.W/j", "W/jW/j", "-00:-01:-01:-10", "00:00:00:00", "11:11:11:11"}) {
        bool ticked = false;
        form->Timer1->SetInterval(10);
        form->Timer1->SetOnTimer([&](TObject*) {
            label->SetCaption(AnsiString(reading));
            form->Timer1->SetEnabled(false);
            ticked = true;
        });
        form->Timer1->SetEnabled(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticked; }, 2000)) << reading;
        QImage changed = Grab(label);
        LabelOf(label)->repaint();
        EXPECT_EQ(changed, Grab(label)) << reading;
    }
}

// Ticks paint their readings when the tick returns, not through the event
// queue: the screen follows them, and shows what a full repaint draws.
TEST_F(WindowPixels, TicksPaintTheirReadings)
{
    QTest::mouseClick(ButtonOf(form->Button4), Qt::LeftButton);
    std::map<const TLabel*, QImage> early;
    for (const TLabel* label : {form->Label1, form->Label4})
        early[label] = Grab(label);
    QTest::qWait(200);
    form->Timer1->SetEnabled(false);
    for (const TLabel* label : {form->Label1, form->Label4}) {
        SCOPED_TRACE(label->Name());
        QImage last = Grab(label);
        EXPECT_NE(last, early[label]);
        LabelOf(label)->repaint();
        EXPECT_EQ(last, Grab(label));
    }
}

TEST_F(WindowPixels, NoLabelReachesAButton)
{
    for (TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4})
        for (TButton* button : {form->Button1, form->Button2, form->Button3, form->Button4}) {
            QRect l(label->Left(), label->Top(), label->Width(), label->Height());
            QRect b(button->Left(), button->Top(), button->Width(), button->Height());
            EXPECT_FALSE(l.intersects(b)) << label->Name() << " " << button->Name();
        }
    // The button's own border, not a label's fill, at its left edge.
    EXPECT_NE(At(176, 52), fw::qt::ToQColor(clBtnFace).rgb());
}

}

int main(int argc, char** argv)
{
    return RunQtTests(argc, argv);
}
