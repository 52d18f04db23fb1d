#include "qt_fixture.h"

#include "backends/qt/conversions.h"
#include "framework/time_separator.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <fontconfig/fontconfig.h>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <ios>
#include <memory>
#include <vector>

namespace {

TEST_F(WindowTest, WindowHasTheDesignedClientSize)
{
    auto* area = static_cast<QScrollArea*>(window);
    EXPECT_EQ(window->size(), QSize(259, 211));
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);

    window->resize(120, 100);
    QTest::qWait(50);
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
}

// The extent follows the components both ways: a reading wider than the
// window makes it scroll, a short one again ends that.
TEST_F(WindowTest, ScrollsOnlyWhileTheComponentsReachBeyondTheClientArea)
{
    auto* area = static_cast<QScrollArea*>(window);
    form->Label4->SetCaption(std::string(60, '0').c_str());
    QTest::qWait(50);
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    form->Label4->SetCaption("0");
    QTest::qWait(50);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
}

// Run once as it is and once with QT_SCALE_FACTOR=2: the whole window
// scales and its image is drawn at the device's resolution.
TEST_F(WindowTest, ScalesWithTheDisplay)
{
    qreal factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), factor);
    QPixmap image = window->grab();
    EXPECT_EQ(image.size(), QSize(259, 211) * factor);
    EXPECT_EQ(image.devicePixelRatio(), factor);
}

TEST_F(WindowTest, ScreenReadersGetTheTexts)
{
    struct Case {
        const TControl* control;
        const char* name;
    };
    for (auto [control, name] : {Case{form->Label1, "use Function"}, Case{form->Label3, "Counter"},
                                 Case{form->Button2, "秒"}, Case{form->Button4, "1/100秒"}}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget(control));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), name) << control->Name();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Widget(form->Button1))->role(), QAccessible::Button);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Widget(form->Label1))->role(), QAccessible::StaticText);
}

// The window is announced as one, and the bevels, being decoration, are
// nowhere in the tree below it: eight components are.
TEST_F(WindowTest, ScreenReadersSeeOneWindowWithoutTheBevels)
{
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->role(), QAccessible::Window);
    EXPECT_EQ(top->text(QAccessible::Name).toStdString(), "Form1");
    std::vector<QAccessibleInterface*> pending{top};
    std::vector<QObject*> components;
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(node->indexOfChild(child), i);
            EXPECT_EQ(child->parent()->object(), node->object());
            if (auto* shown = qobject_cast<QWidget*>(child->object())) {
                EXPECT_FALSE(shown->isHidden()) << shown->metaObject()->className();
            }
            if (child->object()->parent() == Widget(form->Label1)->parentWidget())
                components.push_back(child->object());
            pending.push_back(child);
        }
    }
    EXPECT_EQ(components.size(), 8u);
    for (TControl* bevel : std::initializer_list<TControl*>{form->Bevel1, form->Bevel2, form->Bevel3})
        EXPECT_EQ(std::count(components.begin(), components.end(), Widget(bevel)), 0);
}

TEST_F(WindowTest, ButtonsLieAboveTheFramesAndLabels)
{
    const QObjectList& children = Widget(form->Button1)->parentWidget()->children();
    auto position = [&](const TControl* control) { return children.indexOf(Widget(control)); };
    for (TControl* below : std::initializer_list<TControl*>{form->Bevel1, form->Label1, form->Bevel2, form->Label2,
                                                            form->Label3, form->Bevel3, form->Label4})
        EXPECT_LT(position(below), position(form->Button1)) << below->Name();
    EXPECT_LT(position(form->Label1), position(form->Bevel2));
}

TEST_F(WindowTest, LabelsUseTheirOwnFontsAtTheDesignedPixelHeight)
{
    EXPECT_EQ(LabelOf(form->Label1)->font().pixelSize(), 19);
    EXPECT_EQ(LabelOf(form->Label3)->font().pixelSize(), 16);
    EXPECT_TRUE(LabelOf(form->Label3)->font().bold());
    EXPECT_EQ(LabelOf(form->Label3)->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    EXPECT_EQ(ButtonOf(form->Button1)->font().pixelSize(), 11);
    // Captions are shown as they are, never read as markup.
    form->Label1->SetCaption("<b>00</b>");
    EXPECT_EQ(LabelOf(form->Label1)->text().toStdString(), "<b>00</b>");
    EXPECT_NEAR(LabelOf(form->Label1)->width(),
                QFontMetricsF(LabelOf(form->Label1)->font()).horizontalAdvance("<b>00</b>"), 1.0);
}

// Return, or Enter on the keypad, clicks the button it goes to, once per
// press: a key held down clicks no more, nor one with another modifier.
TEST_F(WindowTest, ReturnOrEnterClicksTheButtonOncePerPress)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        int clicks;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, false, 1},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, false, 1},
        {"Enter", Qt::Key_Enter, Qt::NoModifier, false, 1},
        {"Return held down", Qt::Key_Return, Qt::NoModifier, true, 0},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, false, 0},
        {"Ctrl+Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier, false, 0},
    };
    QAbstractButton* button = ButtonOf(form->Button2);
    int clicks = 0;
    QMetaObject::Connection counting = QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    for (const Case& c : cases) {
        clicks = 0;
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), c.autoRepeat);
        QApplication::sendEvent(button, &press);
        QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, QString(), c.autoRepeat);
        QApplication::sendEvent(button, &release);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
    QObject::disconnect(counting);
}

// The desktop's word that the regional settings changed has the separator
// read again, from the locale then in force.
TEST_F(WindowTest, ALocaleChangeReadsTheSeparatorAgain)
{
    std::string locale = std::setlocale(LC_ALL, nullptr);
    char before = fw::TimeSeparator;
    ASSERT_NE(std::setlocale(LC_ALL, "fi_FI.UTF-8"), nullptr) << "locales-all is not installed";
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
    EXPECT_EQ(fw::TimeSeparator, '.');
    std::setlocale(LC_ALL, locale.c_str());
    QApplication::sendEvent(qApp, &change);
    EXPECT_EQ(fw::TimeSeparator, before);
}

// A colour of its own is 0x00BBGGRR; the system colours are the desktop
// palette's roles for the face, the text and a lowered frame's two edges.
TEST(Conversions, ColorsAreTheirOwnOrThePalettes)
{
    QPalette palette = QApplication::palette();
    struct Case {
        TColor color;
        QColor qcolor;
    };
    for (Case c :
         {Case{clNavy, QColor(0, 0, 0x80)}, Case{0x123456, QColor(0x56, 0x34, 0x12)}, Case{clBlack, Qt::black},
          Case{clWhite, Qt::white}, Case{clBtnFace, palette.color(QPalette::Button)},
          Case{clWindowText, palette.color(QPalette::WindowText)}, Case{clBtnShadow, palette.color(QPalette::Dark)},
          Case{clBtnHighlight, palette.color(QPalette::Light)},
          Case{SystemColorFlag | 5, palette.color(QPalette::Window)}})
        EXPECT_EQ(fw::qt::ToQColor(c.color), c.qcolor) << std::hex << c.color;
}

// The character height alone, at least a pixel, and the style as told.
TEST(Conversions, FontsKeepTheCharacterHeightAndTheStyle)
{
    struct Case {
        int height;
        bool bold, italic, underline, strikeOut;
        int pixels;
    };
    for (Case c : {Case{-11, false, false, false, false, 11}, Case{13, false, false, false, false, 10},
                   Case{0, false, false, false, false, 1}, Case{-16, true, false, false, false, 16},
                   Case{-19, false, true, false, false, 19}, Case{-11, false, false, true, true, 11}}) {
        TFont told;
        told.Height = c.height;
        told.Bold = c.bold;
        told.Italic = c.italic;
        told.Underline = c.underline;
        told.StrikeOut = c.strikeOut;
        QFont font = fw::qt::ToQFont(told);
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.height;
        EXPECT_EQ(font.bold(), c.bold) << c.height;
        EXPECT_EQ(font.italic(), c.italic) << c.height;
        EXPECT_EQ(font.underline(), c.underline) << c.height;
        EXPECT_EQ(font.strikeOut(), c.strikeOut) << c.height;
    }
}

// A label is as wide as its text's advance, rounded up to whole pixels
// so that the last glyph keeps its own.
TEST_F(WindowTest, ALabelIsItsTextsAdvanceRoundedUp)
{
    fw::qt::PlainLabel* label = LabelOf(form->Label1);
    for (const char* text : {"00:00:00", "00:00:00: 7", "1", "00:01", "12:34:56:78"}) {
        form->Label1->SetCaption(text);
        qreal advance = QFontMetricsF(label->font()).horizontalAdvance(QString::fromLatin1(text));
        EXPECT_EQ(label->width(), static_cast<int>(std::ceil(advance))) << text << ": " << advance;
    }
}

// Liberation Sans gives its ten digits one advance, which the label tells
// the framework: a reading that moves on in its digits keeps its extent.
TEST_F(WindowTest, ALabelSaysWhetherItsFacesDigitsShareOneWidth)
{
    for (const TLabel* label : {form->Label1, form->Label3}) {
        QFontMetricsF metrics(LabelOf(label)->font());
        bool share = true;
        for (char digit = '1'; digit <= '9'; ++digit)
            share =
                share && metrics.horizontalAdvance(QLatin1Char(digit)) == metrics.horizontalAdvance(QLatin1Char('0'));
        EXPECT_TRUE(share) << label->Name();
        EXPECT_EQ(static_cast<fw::LabelWidget*>(label->Widget())->DigitsShareWidth(), share) << label->Name();
    }
}

// What the label repaints of a caption, once the toolkit has painted it.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintedArea() override { widget_->removeEventFilter(this); }
    QRect Of(TLabel* label, const char* caption)
    {
        painted_ = {};
        label->SetCaption(AnsiString::FromUtf8Lossy(caption));
        // Whatever else the change asked for is painted by the same pass.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !painted_.isEmpty(); }, 5000)) << caption;
        QTest::qWait(20);
        return painted_.boundingRect();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget* widget_;
    QRegion painted_;
};

// Where the pen of each character of `text` stands in the label, which
// lays its readings out by their advances alone.
std::vector<qreal> Pens(const QFont& font, const QString& text)
{
    QFontMetricsF metrics(font);
    std::vector<qreal> pens{0};
    for (QChar c : text)
        pens.push_back(pens.back() + metrics.horizontalAdvance(c));
    return pens;
}

// A reading moved on in its digits repaints the glyphs of those alone,
// whether the span ends the text or not; any other change, or a text not
// all of ASCII, repaints the whole label.
TEST_F(WindowTest, AChangeOfDigitsAloneRepaintsOnlyTheirGlyphs)
{
    TLabel* label = form->Label1;
    fw::qt::PlainLabel* shown = LabelOf(label);
    PaintedArea painted(shown);
    painted.Of(label, "00:00:00:00");
    std::vector<qreal> pens = Pens(shown->font(), QStringLiteral("00:00:00:00"));

    QRect middle = painted.Of(label, "00:00:10:00");
    EXPECT_EQ(Text(label), "00:00:10:00");
    EXPECT_GT(middle.left(), pens[5]);
    EXPECT_LE(middle.left(), pens[6]);
    EXPECT_GE(middle.right(), pens[7] - 1);
    EXPECT_LT(middle.right(), pens[8]);

    QRect last = painted.Of(label, "00:00:10:09");
    EXPECT_GT(last.left(), pens[9]);
    EXPECT_EQ(last.right(), shown->rect().right());

    QRect span = painted.Of(label, "00:00:11:10");
    EXPECT_GT(span.left(), pens[6]);
    EXPECT_LE(span.left(), pens[7]);
    EXPECT_EQ(span.right(), shown->rect().right());

    for (const char* whole : {"00:00:10:0", "綜合 00", "綜合 01"}) {
        QRect area = painted.Of(label, whole);
        EXPECT_EQ(area, shown->rect()) << whole;
        EXPECT_EQ(Text(label), whole);
    }
}

// A form's window takes its components' Qt widgets with it: their
// objects, should they go after it, find nothing left to delete.
TEST(QtWidgets, ComponentsGoneAfterTheirFormFindTheirWidgetsGone)
{
    struct : fw::WidgetEvents {
    } events;
    fw::Toolkit& toolkit = *QtEnvironment::toolkit;
    fw::WidgetState state{"Form2", {10, 10, 200, 100}, AnsiString("Form2"), TFont(), clBtnFace, std::nullopt};
    fw::Made<fw::FormWidget> form = toolkit.CreateForm(state, events);
    ASSERT_NE(form.widget, nullptr);
    state.bounds = {8, 8, 60, 20};
    std::unique_ptr<fw::Widget> components[] = {toolkit.CreateLabel(*form.widget, state).widget,
                                                toolkit.CreateButton(*form.widget, state, events).widget,
                                                toolkit.CreateBevel(*form.widget, state).widget};
    std::vector<QPointer<QWidget>> shown;
    for (const auto& component : components) {
        shown.emplace_back(fw::qt::QWidgetOf(component.get()));
        EXPECT_NE(shown.back(), nullptr);
    }
    form.widget.reset();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], nullptr) << i;
        EXPECT_EQ(fw::qt::QWidgetOf(components[i].get()), nullptr) << i;
        components[i].reset();
    }
}

// Liberation Sans for the Latin text, then the CJK faces the package
// depends on, named so that no fallback search runs; the faces of other
// systems would each cost a search that finds nothing.
TEST_F(WindowTest, LabelsNameTheLatinFaceThenThePackagedCjkFaces)
{
    QStringList expected{"Liberation Sans", "WenQuanYi Micro Hei", "Noto Sans CJK TC", "Sans Serif"};
    for (const TLabel* label : {form->Label1, form->Label4})
        EXPECT_EQ(LabelOf(label)->font().families(), expected) << label->Name();
}

// The CJK face's package turns its hinting off; the toolkit reads only the
// hint style, which must say the same.
TEST_F(WindowTest, AFaceItsPackageLeavesUnhintedIsDrawnUnhinted)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    ASSERT_NE(match, nullptr);
    FcBool hinting = FcTrue;
    int style = -1;
    FcPatternGetBool(match, FC_HINTING, 0, &hinting);
    FcPatternGetInteger(match, FC_HINT_STYLE, 0, &style);
    FcPatternDestroy(match);
    ASSERT_FALSE(hinting) << "the face's own configuration is not installed";
    EXPECT_EQ(style, FC_HINT_NONE);
}

}

int main(int argc, char** argv)
{
    return RunQtTests(argc, argv);
}
