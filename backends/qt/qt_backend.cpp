#include "backends/qt/qt_backend.h"

#include "backends/posix/posix_clock.h"
#include "backends/posix/posix_locale.h"
#include "backends/qt/accessibility.h"
#include "backends/qt/conversions.h"
#include "backends/qt/display.h"
#include "backends/qt/form_window.h"
#include "backends/qt/quit_signals.h"
#include "backends/qt/tick_painter.h"
#include "backends/qt/widgets.h"
#include "framework/sysutils.h"
#include "framework/time_separator.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace fw::qt {

namespace {

// The toolkit says a display connection broke in one of several ways,
// depending on which of its paths read the dead socket first (the XCB
// event queue, Xlib's I/O error handler, the Wayland client); Xlib goes on
// to print lines of its own. The user gets one line and status 1 however
// it was noticed, and nothing else runs that could touch the connection.
bool saysDisplayLost(const QString& message)
{
    return message.startsWith(QLatin1String("The X11 connection broke"))
        || message.startsWith(QLatin1String("The Wayland connection broke"))
        || message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

// The toolkit's own complaints, named as the program's on stderr.
void reportMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (saysDisplayLost(message)) {
        std::fputs("counter: the connection to the display was lost\n", stderr);
        std::_Exit(1);
    }
    std::fprintf(stderr, "counter: %s\n", message.toLocal8Bit().constData());
}

}

QtBackend::QtBackend(int& argc, char** argv)
{
    std::string problem = DisplayProblem();
    if (!problem.empty())
        throw Exception(AnsiString(problem));
    // The regional formats come from the user's locale settings.
    std::setlocale(LC_ALL, "");
    qInstallMessageHandler(reportMessage);
    // The toolkit's shared-memory path costs a round trip to the X server
    // for every frame; for a window this small, sending the changed pixels
    // is cheaper for both sides.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    app_ = std::make_unique<QApplication>(argc, argv);
    app_->setQuitOnLastWindowClosed(false);
    app_->installEventFilter(this);
    InstallAccessibility();
    tickPainter_ = std::make_unique<TickPainter>();
    quitSignals_ = std::make_unique<QuitSignals>([this] { CloseAllWindows(); });
}

QtBackend::~QtBackend()
{
    quitSignals_.reset();
    for (auto& [handle, entry] : widgets_)
        if (entry.kind == WidgetKind::Form)
            delete entry.widget;
    widgets_.clear();
}

LocalTime QtBackend::ReadLocalTime()
{
    return posix::ReadLocalClock();
}

std::optional<std::string> QtBackend::TimeSeparatorText()
{
    return posix::CurrentTimeSeparator();
}

Handle QtBackend::StartTimer(unsigned intervalMs, TimerEvents& events)
{
    int id = startTimer(static_cast<int>(std::min(intervalMs, 0x7FFFFFFFu)), Qt::PreciseTimer);
    if (id == 0)
        return 0;
    timers_[id] = &events;
    return static_cast<Handle>(id);
}

void QtBackend::StopTimer(Handle timer)
{
    if (timers_.erase(static_cast<int>(timer)))
        killTimer(static_cast<int>(timer));
}

void QtBackend::timerEvent(QTimerEvent* event)
{
    auto found = timers_.find(event->timerId());
    if (found == timers_.end())
        return;
    ++inTick_;
    found->second->BackendTick();
    if (--inTick_ == 0)
        tickPainter_->PaintAll();
}

// Inside a tick, the changed areas are gathered and painted when it
// returns, with one flush to the display and no event posted for them.
void QtBackend::Invalidate(FormWindow* window, LabelWidget* label, const QRect& area)
{
    if (area.isEmpty())
        return;
    if (inTick_ == 0)
        label->update(area);
    else
        tickPainter_->Add(window, label, area);
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == app_.get() && event->type() == QEvent::LocaleChange)
        ReadRegionalSettings();
    return QObject::eventFilter(watched, event);
}

Handle QtBackend::CreateWidget(WidgetKind kind, Handle parent, WidgetEvents& events)
{
    FormWindow* window = nullptr;
    QWidget* widget = nullptr;
    if (kind == WidgetKind::Form) {
        window = new FormWindow(events);
        widget = window;
    } else {
        const Entry& owner = widgets_.at(parent);
        window = owner.window;
        QWidget* client = window->Client();
        switch (kind) {
        case WidgetKind::Label: widget = new LabelWidget(client); break;
        case WidgetKind::Button: widget = new ButtonWidget(client, events); break;
        case WidgetKind::Bevel: widget = new BevelWidget(client); break;
        case WidgetKind::Form: break;
        }
        widget->show();
    }
    Handle handle = nextWidget_++;
    widgets_[handle] = {kind, widget, window, -1, TFont{}};
    return handle;
}

void QtBackend::DestroyWidget(Handle handle)
{
    auto found = widgets_.find(handle);
    if (found == widgets_.end())
        return;
    if (&found->second == lastLabel_)
        lastLabel_ = nullptr;
    tickPainter_->Forget(found->second.widget);
    delete found->second.widget;
    widgets_.erase(found);
}

void QtBackend::SetBounds(Handle handle, const TRect& bounds)
{
    Entry& entry = widgets_.at(handle);
    if (entry.kind == WidgetKind::Form) {
        entry.window->SetOuterBounds(bounds);
        return;
    }
    QRect geometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    entry.widget->setGeometry(geometry);
    entry.window->ChildMoved(geometry);
}

void QtBackend::SetText(Handle handle, const AnsiString& text)
{
    Entry& entry = widgets_.at(handle);
    QString qtext = ToQString(text);
    switch (entry.kind) {
    case WidgetKind::Form: entry.widget->setWindowTitle(qtext); break;
    case WidgetKind::Label: {
        auto* label = static_cast<LabelWidget*>(entry.widget);
        Invalidate(entry.window, label, label->SetText(qtext));
        lastLabel_ = &entry;
        lastText_ = text;
        break;
    }
    case WidgetKind::Button: static_cast<ButtonWidget*>(entry.widget)->setText(qtext); break;
    case WidgetKind::Bevel: break;
    }
}

const QFont& QtBackend::CachedFont(const TFont& font)
{
    for (const auto& [key, qfont] : fonts_)
        if (key == font)
            return qfont;
    fonts_.emplace_back(font, ToQFont(font));
    return fonts_.back().second;
}

void QtBackend::SetFont(Handle handle, const TFont& font)
{
    Entry& entry = widgets_.at(handle);
    entry.font = font;
    QWidget* target = entry.kind == WidgetKind::Form ? entry.window->Client() : entry.widget;
    if (entry.kind == WidgetKind::Label)
        static_cast<LabelWidget*>(target)->SetFont(CachedFont(font));
    else
        target->setFont(CachedFont(font));
    QPalette palette = target->palette();
    QColor color = ToQColor(font.Color);
    palette.setColor(QPalette::WindowText, color);
    if (entry.kind == WidgetKind::Button)
        palette.setColor(QPalette::ButtonText, color);
    target->setPalette(palette);
}

void QtBackend::SetColor(Handle handle, TColor color)
{
    Entry& entry = widgets_.at(handle);
    if (entry.kind == WidgetKind::Form) {
        entry.window->SetFaceColor(ToQColor(color));
    } else if (entry.kind == WidgetKind::Label) {
        QPalette palette = entry.widget->palette();
        palette.setColor(QPalette::Window, ToQColor(color));
        entry.widget->setPalette(palette);
    }
}

void QtBackend::SetTabOrder(Handle handle, int order)
{
    widgets_.at(handle).tabOrder = order;
}

// A label asks for the size of the text it was just given: that text is
// already laid out, so it is neither converted nor shaped a second time.
TSize QtBackend::TextExtent(const TFont& font, const AnsiString& text)
{
    if (lastLabel_ && lastLabel_->font == font && lastText_ == text) {
        QSize size = static_cast<const LabelWidget*>(lastLabel_->widget)->TextSize();
        return {size.width(), size.height()};
    }
    const QFont& qfont = CachedFont(font);
    QString qtext = ToQString(text);
    QFontMetricsF metrics(qfont);
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(qtext))), QFontMetrics(qfont).height()};
}

void QtBackend::ShowWindow(Handle form)
{
    Entry& window = widgets_.at(form);
    std::vector<Entry*> stops;
    for (auto& [handle, entry] : widgets_)
        if (entry.window == window.window && entry.kind == WidgetKind::Button)
            stops.push_back(&entry);
    std::stable_sort(stops.begin(), stops.end(), [](const Entry* a, const Entry* b) { return a->tabOrder < b->tabOrder; });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1]->widget, stops[i]->widget);
    if (!stops.empty())
        stops.front()->widget->setFocus(Qt::OtherFocusReason);
    window.widget->show();
}

void QtBackend::RunLoop()
{
    app_->exec();
}

void QtBackend::QuitLoop()
{
    app_->quit();
}

// Qt does not fire a timer again while its own event is still being handled,
// so a box raised by a tick opens just after the tick returns: ticks then
// go on behind it, and a failing one opens a further box on top.
void QtBackend::ErrorBox(const AnsiString& text, const AnsiString& caption)
{
    if (inTick_ > 0)
        QTimer::singleShot(0, this, [this, text, caption] { ShowErrorBox(text, caption); });
    else
        ShowErrorBox(text, caption);
}

void QtBackend::ShowErrorBox(const AnsiString& text, const AnsiString& caption)
{
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    openBoxes_.push_back(&box);
    box.exec();
    std::erase(openBoxes_, &box);
}

void QtBackend::ReleaseMouseCapture()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

QWidget* QtBackend::WidgetOf(Handle handle) const
{
    auto found = widgets_.find(handle);
    return found == widgets_.end() ? nullptr : found->second.widget;
}

void QtBackend::SetApplicationIcon(std::string_view image)
{
    QPixmap pixmap;
    if (pixmap.loadFromData(reinterpret_cast<const uchar*>(image.data()), static_cast<uint>(image.size())))
        app_->setWindowIcon(QIcon(pixmap));
}

void QtBackend::CloseAllWindows()
{
    std::vector<QWidget*> windows;
    for (auto& [handle, entry] : widgets_)
        if (entry.kind == WidgetKind::Form)
            windows.push_back(entry.widget);
    for (QWidget* window : windows)
        window->close();
    // A box of a failed start-up has no form behind it: closing the box is
    // what lets the program end.
    for (QMessageBox* box : std::vector<QMessageBox*>(openBoxes_))
        box->done(QMessageBox::Ok);
}

}

#include "backends/qt/qt_runtime.h"

std::unique_ptr<fw::Backend> fw::qt::CreateBackend(int& argc, char** argv)
{
    return std::make_unique<QtBackend>(argc, argv);
}
