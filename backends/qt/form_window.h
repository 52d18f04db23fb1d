#pragma once

#include "framework/toolkit.h"

#include <QScrollArea>

namespace fw::qt {

// The area that holds a form's components.
class FormClient : public QWidget {
    Q_OBJECT
};

// A sizeable top-level window whose client area scrolls once the window is
// made smaller than its components' extent.
class FormWindow : public QScrollArea {
    Q_OBJECT

public:
    explicit FormWindow(WidgetEvents& events);

    QWidget* Client() const { return client_; }
    // Outer rectangle, as designed: the frame of a classic sizeable window
    // is taken off for the client area.
    void SetOuterBounds(const TRect& bounds);
    void SetFaceColor(const QColor& color);
    void ChildMoved(const QRect& geometry);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WidgetEvents& events_;
    QWidget* client_;
    QSize extent_;
};

}
