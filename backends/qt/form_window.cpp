#include "backends/qt/form_window.h"

#include <QCloseEvent>

namespace fw::qt {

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

void FormWindow::Place(const TRect& bounds)
{
    move(bounds.Left, bounds.Top);
    resize(std::max(1, bounds.Width), std::max(1, bounds.Height));
}

void FormWindow::SetFaceColor(const QColor& color)
{
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, color);
    client_->setPalette(palette);
}

void FormWindow::SetContentExtent(const QSize& extent)
{
    client_->setMinimumSize(extent);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    events_.BackendCloseRequested();
    event->accept();
}

}
