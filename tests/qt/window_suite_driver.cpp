// The form on the real Qt toolkit in this process, on the X server the
// test command provides: mouse and keys through QTest, pixels read back
// from the screen.
#include "window_driver.h"

#include "qt_fixture.h"

#include "platforms/posix/posix_platform.h"
#include "backends/qt/conversions.h"
#include "backends/qt/qt_toolkit.h"
#include "backends/qt/widget_adapters.h"
#include "backends/qt/widgets.h"
#include "framework/application.h"
#include "framework/runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

[[maybe_unused]] const ::testing::Environment* const runtime = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

std::uint32_t Rgb(const QColor& color)
{
    return color.rgb() & 0xFFFFFFu;
}

class QtDriver : public WindowDriver {
public:
    void Show(TForm& form) override
    {
        form_ = &form;
        form.Show();
        window_ = WidgetOf(&form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }

    void Press(std::string_view caption) override
    {
        for (int i = 0; i < form_->ComponentCount(); ++i)
            if (auto* button = qobject_cast<QAbstractButton*>(WidgetOf(dynamic_cast<TControl*>(form_->Components(i))));
                button && button->text().toStdString() == caption)
                QTest::mouseClick(button, Qt::LeftButton);
    }

    std::optional<std::string> Text(std::string_view component) override
    {
        QWidget* widget = Widget(component);
        if (!widget)
            return std::nullopt;
        if (auto* label = dynamic_cast<fw::qt::PlainLabel*>(widget))
            return label->text().toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return button->text().toStdString();
        return std::string();  // a frame: a widget that holds no text
    }

    std::optional<TRect> Rect(std::string_view component) override
    {
        QWidget* widget = Widget(component);
        if (!widget)
            return std::nullopt;
        QRect r = widget->geometry();
        return TRect{r.x(), r.y(), r.width(), r.height()};
    }

    void Type(Key key) override
    {
        static constexpr Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape};
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window_, keys[static_cast<int>(key)]);
    }
    bool KeysModelled() const override { return false; }

    std::string Focus() override
    {
        QWidget* focused = QApplication::focusWidget();
        for (int i = 0; i < form_->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TControl*>(form_->Components(i)); control && WidgetOf(control) == focused)
                return control->Name();
        return {};
    }

    // What the X server shows.
    std::optional<Picture> Look(const TRect& area) override
    {
        QWidget* client = static_cast<QScrollArea*>(window_)->widget();
        QPoint origin = client->mapToGlobal(QPoint(area.Left, area.Top));
        QImage shot = client->screen()->grabWindow(0, origin.x(), origin.y(), area.Width, area.Height).toImage();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                pixels.push_back(shot.pixel(x, y) & 0xFFFFFFu);
        return Picture(shot.width(), shot.height(), std::move(pixels));
    }

    std::optional<FrameColors> Colors() override
    {
        return FrameColors{Rgb(fw::qt::ToQColor(clBtnFace)), Rgb(fw::qt::ToQColor(clBtnShadow)),
                           Rgb(fw::qt::ToQColor(clBtnHighlight))};
    }

    bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) override
    {
        return QTest::qWaitFor(condition, static_cast<int>(limit.count()));
    }
    bool VirtualTime() const override { return false; }

    std::string Title() override { return window_->windowTitle().toStdString(); }

    // Boxes are found among the top-level widgets, whether they run a
    // loop of their own or not.
    std::vector<BoxSeen> AnswerBoxes(const std::function<void()>& raise) override
    {
        std::vector<BoxSeen> seen;
        QSet<QMessageBox*> known;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible() || known.contains(box))
                    continue;
                known.insert(box);
                BoxSeen shown{box->windowTitle().toStdString(), box->text().toStdString(), IconName(box->icon()), {}};
                for (QAbstractButton* button : box->buttons())
                    shown.buttons.push_back(button->text().remove(QLatin1Char('&')).toStdString());
                seen.push_back(std::move(shown));
                if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                    ok->click();
            }
        });
        answerer.start(20);
        raise();
        WaitUntil([&] { return !seen.empty() && OpenBoxes() == 0; }, 1s);
        return seen;
    }

    fw::Platform& Platform() override { return *QtEnvironment::platform; }
    fw::Toolkit& Toolkit() override { return *QtEnvironment::toolkit; }

    void Close() override
    {
        window_->close();
        QTest::qWait(20);
    }

private:
    static QWidget* WidgetOf(const TControl* control)
    {
        return control ? fw::qt::QWidgetOf(control->Widget()) : nullptr;
    }
    QWidget* Widget(std::string_view name) const { return WidgetOf(ComponentNamed(*form_, name)); }
    static std::string IconName(QMessageBox::Icon icon)
    {
        switch (icon) {
        case QMessageBox::Critical: return "error";
        case QMessageBox::Warning: return "warning";
        case QMessageBox::Information: return "information";
        default: return {};
        }
    }
    static int OpenBoxes()
    {
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox*>(widget) && widget->isVisible();
        return open;
    }

    TForm* form_ = nullptr;
    QWidget* window_ = nullptr;
};

}

std::unique_ptr<WindowDriver> NewWindowDriver()
{
    return std::make_unique<QtDriver>();
}
