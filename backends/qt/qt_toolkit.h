#pragma once

#include "backends/qt/font_cache.h"
#include "kit/toolkit.h"

#include <QObject>
#include <memory>
#include <unordered_map>
#include <vector>

class QApplication;
class QMessageBox;

namespace fw::qt {

class QuitSignals;
class TickPainter;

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
    Made<FormWidget> CreateForm(const WidgetState& state, WidgetEvents& events) override;
    Made<LabelWidget> CreateLabel(FormWidget& form, const WidgetState& state) override;
    Made<ButtonWidget> CreateButton(FormWidget& form, const WidgetState& state, WidgetEvents& events) override;
    Made<BevelWidget> CreateBevel(FormWidget& form, const WidgetState& state) override;
    void RunLoop(std::function<void()> ended) override;
    void QuitLoop() override;
    void ErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style,
                  std::function<void()> closed) override;
    void ReleaseMouseCapture() override;
    void SetApplicationIcon(std::string_view image) override;
    // Closes the forms and any error box, as an ending signal asks.
    void CloseAllWindows();

protected:
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style);

    std::unique_ptr<QApplication> app_;
    std::unique_ptr<QuitSignals> quitSignals_;
    std::vector<QMessageBox*> openBoxes_;
    std::unordered_map<int, TimerEvents*> timers_;
    FontCache fonts_;
    std::unique_ptr<TickPainter> tickPainter_;
    DesktopEvents* desktop_ = nullptr;
};

}
