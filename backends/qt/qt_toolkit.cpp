#include "backends/qt/qt_toolkit.h"

#include "backends/qt/accessibility.h"
#include "backends/qt/conversions.h"
#include "backends/qt/display.h"
#include "backends/qt/form_window.h"
#include "backends/qt/quit_signals.h"
#include "backends/qt/tick_painter.h"
#include "backends/qt/widget_adapters.h"
#include "kit/exception.h"
#include "kit/program_name.h"
#include "platforms/posix/failure_report.h"
#include "platforms/posix/fontconfig_rules.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <fontconfig/fontconfig.h>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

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
        posix::ReportFailure("the connection to the display was lost");
        std::_Exit(1);
    }
    // A server that listens but refuses the connection: the toolkit would
    // go on to abort with a page about its plugins.
    if (message.startsWith(QLatin1String("could not connect to display"))) {
        posix::ReportFailure(CannotOpenDisplay());
        std::_Exit(1);
    }
    posix::ReportFailure(message.toLocal8Bit().toStdString());
}

QMessageBox::Icon IconOf(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::Critical;
}

// The windows of the forms still there, each followed in case closing or
// deleting one takes another with it.
std::vector<QPointer<FormWindow>> FormWindows()
{
    std::vector<QPointer<FormWindow>> forms;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<FormWindow*>(window))
            forms.emplace_back(form);
    return forms;
}

}

QtToolkit::QtToolkit()
{
    // The program takes no command line; the toolkit keeps a reference to
    // these for its whole life.
    static int argc = 1;
    static std::string name = ProgramName;
    static char* argv[] = {name.data(), nullptr};
    std::string problem = DisplayProblem();
    if (!problem.empty())
        throw Exception(AnsiString(problem));
    // Reading fontconfig's configuration and caches is the longest stretch
    // of computing before the first frame, and the toolkit's connection to
    // the display is mostly waiting: the two go side by side. FcInit is
    // thread-safe, and the toolkit's own call finds the work done.
    std::jthread fontconfig([] {
        FcInit();
        posix::HonourUnhintedFaces();
    });
    qInstallMessageHandler(reportMessage);
    // A write to the display's connection after the server has gone would
    // end the program by SIGPIPE, with nothing said, whenever it came
    // before the read that notices the loss. Ignored, the write fails, and
    // the toolkit reports the broken connection as a read would.
    std::signal(SIGPIPE, SIG_IGN);
    // The toolkit's shared-memory path costs a round trip to the X server
    // for every frame; for a window this small, sending the changed pixels
    // is cheaper for both sides.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // The toolkit's own event loop instead of GLib's: less work around
    // each wakeup, which at 100 Hz shows in the CPU time. What the program
    // uses talks through the toolkit's D-Bus (the accessibility bridge, the
    // ibus and fcitx input methods, the portal theme) or through nothing
    // (compose); only the GTK theme of GNOME-like desktops needs GLib's
    // loop, for native dialogs and menus the program has none of. Without
    // it, that theme's GTK half no longer shows a screen reader a second,
    // empty application of the same name.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    app_ = std::make_unique<QApplication>(argc, argv);
    app_->setQuitOnLastWindowClosed(false);
    app_->installEventFilter(this);
    InstallAccessibility();
    tickPainter_ = std::make_unique<TickPainter>();
    quitSignals_ = std::make_unique<QuitSignals>([this] { CloseAllWindows(); });
    fontconfig.join();
}

// A form's window takes its components' widgets with it; the objects of
// a form still there then find them gone.
QtToolkit::~QtToolkit()
{
    quitSignals_.reset();
    for (const QPointer<FormWindow>& form : FormWindows())
        delete form.data();
}

Handle QtToolkit::StartTimer(unsigned intervalMs, TimerEvents& events)
{
    int id = startTimer(static_cast<int>(std::min(intervalMs, 0x7FFFFFFFu)), Qt::PreciseTimer);
    if (id == 0)
        return 0;
    timers_[id] = &events;
    return static_cast<Handle>(id);
}

void QtToolkit::StopTimer(Handle timer)
{
    if (timers_.erase(static_cast<int>(timer)))
        killTimer(static_cast<int>(timer));
}

void QtToolkit::timerEvent(QTimerEvent* event)
{
    auto found = timers_.find(event->timerId());
    if (found == timers_.end())
        return;
    tickPainter_->TickStarted();
    found->second->BackendTick();
    tickPainter_->TickEnded();
}

bool QtToolkit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == app_.get() && event->type() == QEvent::LocaleChange && desktop_)
        desktop_->BackendSettingsChanged();
    return QObject::eventFilter(watched, event);
}

Made<FormWidget> QtToolkit::CreateForm(const WidgetState& state, WidgetEvents& events)
{
    return MakeForm(state, events, fonts_, *tickPainter_);
}

Made<LabelWidget> QtToolkit::CreateLabel(FormWidget& form, const WidgetState& state)
{
    return MakeLabel(form, state, fonts_, *tickPainter_);
}

Made<ButtonWidget> QtToolkit::CreateButton(FormWidget& form, const WidgetState& state, WidgetEvents& events)
{
    return MakeButton(form, state, events, fonts_);
}

Made<BevelWidget> QtToolkit::CreateBevel(FormWidget& form, const WidgetState& state)
{
    return MakeBevel(form, state);
}

void QtToolkit::RunLoop(std::function<void()> ended)
{
    app_->exec();
    ended();
}

void QtToolkit::QuitLoop()
{
    app_->quit();
}

// Qt does not fire a timer again while its own event is still being handled,
// so a box raised by a tick opens just after the tick returns: ticks then
// go on behind it, and a failing one opens a further box on top.
void QtToolkit::ErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style,
                         std::function<void()> closed)
{
    if (tickPainter_->InTick()) {
        QTimer::singleShot(0, this, [this, text, caption, style, closed = std::move(closed)] {
            ShowErrorBox(text, caption, style);
            closed();
        });
        return;
    }
    ShowErrorBox(text, caption, style);
    closed();
}

void QtToolkit::ShowErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (style.buttons == BoxButtons::OkCancel)
        buttons |= QMessageBox::Cancel;
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(IconOf(style.icon), ToQString(caption), ToQString(text), buttons, parent);
    box.setWindowModality(Qt::ApplicationModal);
    openBoxes_.push_back(&box);
    box.exec();
    std::erase(openBoxes_, &box);
}

void QtToolkit::ReleaseMouseCapture()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

// A PNG is named as one and read by the toolkit's own reader alone:
// otherwise the toolkit loads every image plugin it has to ask each
// whether it reads the bytes.
void QtToolkit::SetApplicationIcon(std::string_view image)
{
    QByteArray bytes = QByteArray::fromRawData(image.data(), static_cast<qsizetype>(image.size()));
    QBuffer buffer(&bytes);
    bool png = image.starts_with("\x89PNG\r\n\x1a\n");
    QImageReader reader(&buffer, png ? "png" : QByteArray());
    reader.setAutoDetectImageFormat(!png);
    QImage icon = reader.read();
    if (!icon.isNull())
        app_->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

void QtToolkit::CloseAllWindows()
{
    for (const QPointer<FormWindow>& form : FormWindows())
        if (form)
            form->close();
    // A box of a failed start-up has no form behind it: closing the box is
    // what lets the program end.
    for (QMessageBox* box : std::vector<QMessageBox*>(openBoxes_))
        box->done(QMessageBox::Ok);
}

}

std::unique_ptr<fw::Toolkit> fw::NewToolkit()
{
    return std::make_unique<qt::QtToolkit>();
}
