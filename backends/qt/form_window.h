#pragma once

#include "kit/toolkit.h"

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
    // The outer top left and the client area's size: the window manager
    // adds its frame around it.
    void Place(const TRect& bounds);
    void SetFaceColor(const QColor& color);
    // Beyond it the client area scrolls.
    void SetContentExtent(const QSize& extent);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WidgetEvents& events_;
    QWidget* client_;
};

}
