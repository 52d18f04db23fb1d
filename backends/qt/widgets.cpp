#include "backends/qt/widgets.h"

#include "backends/qt/conversions.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QFontMetricsF>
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
    lineHeight_ = QFontMetrics(font()).height();
    Prepare();
}

void LabelWidget::InstallAccessibility()
{
    QAccessible::installFactory(accessibleLabel);
}

void LabelWidget::SetText(const QString& text)
{
    text_ = text;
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
    lineHeight_ = QFontMetrics(font).height();
    ascii_ = AsciiGlyphs();
    QRawFont raw = QRawFont::fromFont(font);
    QString printable;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        printable += QChar(c);
    QList<quint32> indexes = raw.isValid() ? raw.glyphIndexesForString(printable) : QList<quint32>();
    if (indexes.size() == 95 && !indexes.contains(0u)) {
        QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
        for (int i = 0; i < 95; ++i) {
            ascii_.index[static_cast<std::size_t>(i)] = indexes[i];
            ascii_.advance[static_cast<std::size_t>(i)] = advances[i].x();
        }
        ascii_.font = raw;
        ascii_.ascent = QFontMetricsF(font).ascent();
        ascii_.usable = true;
    }
    Prepare();
    update();
}

bool LabelWidget::LayOutAscii()
{
    if (!ascii_.usable)
        return false;
    for (QChar c : text_)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            return false;
    // The run lets go of the lists first, so that refilling them reuses
    // their storage.
    run_ = QGlyphRun();
    indexes_.resize(text_.size());
    positions_.resize(text_.size());
    qreal x = 0;
    for (qsizetype i = 0; i < text_.size(); ++i) {
        auto slot = static_cast<std::size_t>(text_[i].unicode() - 0x20);
        indexes_[i] = ascii_.index[slot];
        positions_[i] = QPointF(x, ascii_.ascent);
        x += ascii_.advance[slot];
    }
    run_.setRawFont(ascii_.font);
    run_.setGlyphIndexes(indexes_);
    run_.setPositions(positions_);
    size_ = QSize(static_cast<int>(std::ceil(x)), lineHeight_);
    return true;
}

void LabelWidget::Prepare()
{
    useRun_ = LayOutAscii();
    if (useRun_)
        return;
    layout_.setText(text_);
    layout_.prepare(QTransform(), font());
    size_ = QSize(static_cast<int>(std::ceil(layout_.size().width())), lineHeight_);
}

void LabelWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    if (useRun_) {
        painter.drawGlyphRun(QPointF(0, 0), run_);
        return;
    }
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
