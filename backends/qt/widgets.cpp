#include "backends/qt/widgets.h"

#include "backends/qt/conversions.h"

#include <QKeyEvent>
#include <QPainter>

namespace fw::qt {

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent)
{
    // Captions are data, never markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
}

ButtonWidget::ButtonWidget(QWidget* parent, WidgetEvents& events) : QPushButton(parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [&events] { events.BackendClicked(); });
}

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

BevelWidget::BevelWidget(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    int right = width() - 1;
    int bottom = height() - 1;
    painter.setPen(ToQColor(clBtnShadow));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(ToQColor(clBtnHighlight));
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}

}
