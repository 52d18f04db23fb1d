#include "backends/qt/form_window.h"

#include <QCloseEvent>

namespace fw::qt {

namespace {
constexpr int FrameWidth = 8;    // 4 pixels of border each side
constexpr int FrameHeight = 27;  // a 19-pixel caption and the borders
}

FormWindow::FormWindow(WidgetEvents& events) : events_(events), client_(new FormClient)
{
    setFrameShape(QFrame::NoFrame);
    // Only the buttons are tab stops.
    setFocusPolicy(Qt::NoFocus);
    client_->setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    client_->setAutoFillBackground(true);
    setWidget(client_);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
}

void FormWindow::SetOuterBounds(const TRect& bounds)
{
    move(bounds.Left, bounds.Top);
    resize(std::max(1, bounds.Width - FrameWidth), std::max(1, bounds.Height - FrameHeight));
}

void FormWindow::SetFaceColor(const QColor& color)
{
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, color);
    client_->setPalette(palette);
}

void FormWindow::ChildMoved(const QRect& geometry)
{
    QSize extent = extent_.expandedTo(QSize(geometry.right() + 1, geometry.bottom() + 1));
    if (extent != extent_) {
        extent_ = extent;
        client_->setMinimumSize(extent_);
    }
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    events_.BackendCloseRequested();
    event->accept();
}

}
