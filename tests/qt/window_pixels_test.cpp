// The real window on a real X server, read back from the screen.
#include "pixel_checks.h"
#include "qt_fixture.h"
#include "set_by.h"

#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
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

// What the toolkit's own text drawing makes of `text` in the label's font
// on the face colour, at the device's scale. The label lays readings out by
// their advances alone, without shaping, so kerning is off here too: "11"
// is a kerned pair in the face.
QImage Drawn(const fw::qt::PlainLabel& label, const QString& text)
{
    qreal scale = label.devicePixelRatioF();
    QImage image((QSizeF(label.size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(fw::qt::ToQColor(clBtnFace));
    QPainter painter(&image);
    QFont font = label.font();
    font.setKerning(false);
    painter.setFont(font);
    painter.setPen(fw::qt::ToQColor(clWindowText));
    painter.drawText(QRectF(QPointF(0, 0), QSizeF(label.size())), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     text);
    return image;
}

// -1 for images of different sizes.
int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    QImage left = a.convertToFormat(QImage::Format_RGB32), right = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            differing += left.pixel(x, y) != right.pixel(x, y);
    return differing;
}

class WindowReadings : public WindowPixels, public ::testing::WithParamInterface<SetBy> {
protected:
    // A tick copies the glyphs from tiles drawn once; a caption set outside
    // a tick is painted by the label's own paint event.
    void Set(TLabel* label, const char* reading)
    {
        if (GetParam() == SetBy::Caption) {
            label->SetCaption(AnsiString(reading));
            return;
        }
        bool ticked = false;
        form->Timer1->SetInterval(10);
        form->Timer1->SetOnTimer([&](TObject*) {
            label->SetCaption(AnsiString(reading));
            form->Timer1->SetEnabled(false);
            ticked = true;
        });
        form->Timer1->SetEnabled(true);
        bool seen = QTest::qWaitFor([&] { return ticked; }, 5000);
        // The handler refers to this frame: a tick that comes after the
        // wait gave up must find the timer stopped, not the handler of a
        // call that has returned.
        form->Timer1->SetEnabled(false);
        form->Timer1->SetOnTimer({});
        ASSERT_TRUE(seen) << reading;
    }
};

// Each reading follows the one before, so one that moved on in its digits
// alone repaints only those: what it leaves on the screen must be the
// whole text drawn afresh.
TEST_P(WindowReadings, ShowWhatTheToolkitDrawsOfTheirText)
{
    TLabel* label = form->Label2;
    for (const char* reading : {"00:00:09:99", "00:00:10:00", "00:00:10:01", "00:01:11:1", "1", "00:00:00:00",
                                "W/j.W/j", "W/jW/j", "-00:-01:-01:-10", "00:00:00:00", "11:11:11:11"}) {
        Set(label, reading);
        EXPECT_EQ(DifferingPixels(Grab(label), Drawn(*LabelOf(label), QString::fromLatin1(reading))), 0) << reading;
    }
}

// With the window smaller than its components and scrolled, a reading
// the viewport's edges cut through is painted only inside the viewport:
// the bars beside it keep their own pixels.
TEST_P(WindowReadings, StayInsideTheScrolledViewport)
{
    auto* area = static_cast<QScrollArea*>(window);
    window->resize(70, 60);
    QTest::qWait(50);
    ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    TLabel* label = form->Label2;
    Set(label, "00:00:00:00");
    // The label's middle on the viewport's bottom right corner.
    QSize viewport = area->viewport()->size();
    int across = label->Left() + LabelOf(label)->width() / 2 - viewport.width();
    int down = label->Top() + label->Height() / 2 - viewport.height();
    area->horizontalScrollBar()->setValue(across);
    area->verticalScrollBar()->setValue(down);
    ASSERT_EQ(area->horizontalScrollBar()->value(), across);
    ASSERT_EQ(area->verticalScrollBar()->value(), down);
    QImage inside = ScreenImageOf(area->viewport());
    // A device pixel the bars may share with the viewport at a fractional
    // scale is left out.
    int shared = static_cast<int>(std::ceil(window->devicePixelRatioF()));
    auto bar = [shared](const QScrollBar* bar) {
        QImage image = ScreenImageOf(bar, 0);
        return image.copy(image.rect().adjusted(shared, shared, -shared, -shared));
    };
    QImage right = bar(area->verticalScrollBar()), below = bar(area->horizontalScrollBar());
    Set(label, "11:11:11:11");
    EXPECT_NE(ScreenImageOf(area->viewport()), inside);
    EXPECT_EQ(DifferingPixels(bar(area->verticalScrollBar()), right), 0);
    EXPECT_EQ(DifferingPixels(bar(area->horizontalScrollBar()), below), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowReadings, ::testing::Values(SetBy::Caption, SetBy::Tick),
                         [](const auto& info) { return NameOf(info.param); });

// Ticks paint their readings when the tick returns, not through the event
// queue: the screen follows them.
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
        EXPECT_EQ(DifferingPixels(last, Drawn(*LabelOf(label), fw::qt::ToQString(label->Caption()))), 0);
    }
}

// What one tick changes of a label is gathered and painted when it
// returns: a second change of other digits than the first's, which
// repaints only its own, leaves the first's on the screen too.
TEST_F(WindowPixels, TwoChangesOfALabelInOneTickAreBothPainted)
{
    TLabel* label = form->Label2;
    label->SetCaption("00:00:00");
    bool ticked = false;
    form->Timer1->SetInterval(10);
    form->Timer1->SetOnTimer([&](TObject*) {
        label->SetCaption("10:00:00");
        label->SetCaption("10:00:99");
        form->Timer1->SetEnabled(false);
        ticked = true;
    });
    form->Timer1->SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticked; }, 2000));
    EXPECT_EQ(DifferingPixels(Grab(label), Drawn(*LabelOf(label), QStringLiteral("10:00:99"))), 0);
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
