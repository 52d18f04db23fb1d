#pragma once

#include "framework/toolkit.h"

#include <QObject>
#include <memory>
#include <unordered_map>
#include <vector>

class QApplication;
class QMessageBox;
class QWidget;

namespace fw::qt {

class QuitSignals;
class TickPainter;
class WidgetAdapter;

// Draws the components with Qt Widgets and delivers ticks from Qt's
// precise timers, all on the GUI thread.
class QtToolkit : public QObject, public Toolkit {
public:
    // Throws Exception when no display can be reached.
    QtToolkit();
    ~QtToolkit() override;

    void SetDesktopEvents(DesktopEvents& events) override { desktop_ = &events; }
    Handle StartTimer(unsigned intervalMs, TimerEvents& events) override;
    void StopTimer(Handle timer) override;
    MadeWidget CreateWidget(WidgetKind kind, Handle parent, const WidgetState& state, WidgetEvents& events) override;
    void DestroyWidget(Handle widget) override;
    void SetBounds(Handle widget, const TRect& bounds) override;
    void SetContentExtent(Handle form, const TSize& extent) override;
    TSize SetText(Handle widget, const AnsiString& text) override;
    TSize SetFont(Handle widget, const TFont& font) override;
    void SetColor(Handle widget, TColor color) override;
    void SetTabOrder(Handle form, const std::vector<Handle>& stops) override;
    bool ShowWindow(Handle form) override;
    void RunLoop(std::function<void()> ended) override;
    void QuitLoop() override;
    void ErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style,
                  std::function<void()> closed) override;
    void ReleaseMouseCapture() override;
    void SetApplicationIcon(std::string_view image) override;
    // Closes the forms and any error box, as an ending signal asks.
    void CloseAllWindows();

    // For tests: the widget that stands for a handle.
    QWidget* WidgetOf(Handle handle) const;

protected:
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WidgetAdapter& AdapterOf(Handle handle) const { return *widgets_.at(handle); }
    const QFont& CachedFont(const TFont& font);
    void ShowErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style);

    std::unique_ptr<QApplication> app_;
    std::unique_ptr<QuitSignals> quitSignals_;
    std::vector<QMessageBox*> openBoxes_;
    std::unordered_map<Handle, std::unique_ptr<WidgetAdapter>> widgets_;
    // Each form's first tab stop, focused when the form shows.
    std::unordered_map<Handle, Handle> firstStops_;
    Handle nextWidget_ = 1;
    std::unordered_map<int, TimerEvents*> timers_;
    std::vector<std::pair<TFont, QFont>> fonts_;
    std::unique_ptr<TickPainter> tickPainter_;
    DesktopEvents* desktop_ = nullptr;
};

}
