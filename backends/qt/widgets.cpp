#include "backends/qt/widgets.h"

#include "backends/qt/conversions.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPaintEvent>
#include <cmath>
#include <QPainter>

namespace fw::qt {

namespace {

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<LabelWidget*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleLabel(const QString&, QObject* object)
{
    if (auto* label = dynamic_cast<LabelWidget*>(object))
        return new AccessibleLabel(label);
    return nullptr;
}

}

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent)
{
    // Captions are data, never markup.
    layout_.setTextFormat(Qt::PlainText);
    layout_.setPerformanceHint(QStaticText::AggressiveCaching);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Prepare();
}

void LabelWidget::InstallAccessibility()
{
    QAccessible::installFactory(accessibleLabel);
}

void LabelWidget::SetText(const QString& text)
{
    text_ = text;
    layout_.setText(text_);
    Prepare();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void LabelWidget::SetFont(const QFont& font)
{
    setFont(font);
    Prepare();
    update();
}

void LabelWidget::Prepare()
{
    layout_.prepare(QTransform(), font());
    lineHeight_ = QFontMetrics(font()).height();
    size_ = QSize(static_cast<int>(std::ceil(layout_.size().width())), lineHeight_);
}

void LabelWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawStaticText(0, 0, layout_);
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

void BevelWidget::paintEvent(QPaintEvent* event)
{
    int right = width() - 1;
    int bottom = height() - 1;
    // A label inside the frame repaints the frame's area too; only the
    // edges are ever drawn.
    if (!event->region().intersects(QRegion(rect()).subtracted(QRect(1, 1, right - 1, bottom - 1))))
        return;
    QPainter painter(this);
    painter.setPen(ToQColor(clBtnShadow));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(ToQColor(clBtnHighlight));
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}

}
