#pragma once

#include "framework/backend.h"

#include <QObject>
#include <memory>
#include <unordered_map>
#include <vector>

class QApplication;
class QMessageBox;
class QWidget;

namespace fw::qt {

class FormWindow;
class LabelWidget;
class QuitSignals;
class TickPainter;

// Draws the components with Qt Widgets and delivers ticks from Qt's
// precise timers, all on the GUI thread.
class QtBackend : public QObject, public Backend {
public:
    // Throws Exception when no display can be reached.
    QtBackend(int& argc, char** argv);
    ~QtBackend() override;

    LocalTime ReadLocalTime() override;
    std::optional<std::string> TimeSeparatorText() override;
    Handle StartTimer(unsigned intervalMs, TimerEvents& events) override;
    void StopTimer(Handle timer) override;
    Handle CreateWidget(WidgetKind kind, Handle parent, WidgetEvents& events) override;
    void DestroyWidget(Handle widget) override;
    void SetBounds(Handle widget, const TRect& bounds) override;
    void SetText(Handle widget, const AnsiString& text) override;
    void SetFont(Handle widget, const TFont& font) override;
    void SetColor(Handle widget, TColor color) override;
    void SetTabOrder(Handle widget, int order) override;
    TSize TextExtent(const TFont& font, const AnsiString& text) override;
    void ShowWindow(Handle form) override;
    void RunLoop() override;
    void QuitLoop() override;
    void ErrorBox(const AnsiString& text, const AnsiString& caption) override;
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
    struct Entry {
        WidgetKind kind;
        QWidget* widget;
        FormWindow* window;  // the form that holds it
        int tabOrder = -1;
        TFont font;
    };

    const QFont& CachedFont(const TFont& font);
    void Invalidate(FormWindow* window, LabelWidget* label, const QRect& area);
    void ShowErrorBox(const AnsiString& text, const AnsiString& caption);

    std::unique_ptr<QApplication> app_;
    std::unique_ptr<QuitSignals> quitSignals_;
    std::vector<QMessageBox*> openBoxes_;
    std::unordered_map<Handle, Entry> widgets_;
    Handle nextWidget_ = 1;
    std::unordered_map<int, TimerEvents*> timers_;
    std::vector<std::pair<TFont, QFont>> fonts_;
    int inTick_ = 0;
    // What the tick under way changed: painted once it returns.
    std::unique_ptr<TickPainter> tickPainter_;
    // The label last given a text, and that text: what TextExtent is asked next.
    const Entry* lastLabel_ = nullptr;
    AnsiString lastText_;
};

}
