#include "backends/qt/tick_painter.h"

#include "backends/qt/widgets.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace fw::qt {

namespace {

// Whether a widget stacked above the label draws over the area. A bevel
// whose inside holds the area does not: LoweredBox paints its edges and
// never its inside, which is what lets a reading inside a frame be painted
// without the frame. A bevel that ever paints its inside must be counted
// here as covering.
bool CoveredAbove(const QWidget* label, const QRect& area)
{
    const QWidget* parent = label->parentWidget();
    QRect inParent = area.translated(label->pos());
    const QObjectList& siblings = parent->children();
    auto self = std::find(siblings.begin(), siblings.end(), label);
    for (auto it = self + 1; it < siblings.end(); ++it) {
        auto* sibling = qobject_cast<QWidget*>(*it);
        if (!sibling || !sibling->isVisible() || !sibling->geometry().intersects(inParent))
            continue;
        if (qobject_cast<LoweredBox*>(sibling) && sibling->geometry().adjusted(1, 1, -1, -1).contains(inParent))
            continue;
        return true;
    }
    return false;
}

}

void TickPainter::TickEnded()
{
    if (--depth_ == 0)
        PaintAll();
}

void TickPainter::Invalidate(QWidget* window, PlainLabel* label, const QRect& area)
{
    if (area.isEmpty())
        return;
    if (depth_ == 0)
        label->update(area);
    else
        Add(window, label, area);
}

void TickPainter::Add(QWidget* window, PlainLabel* label, const QRect& area)
{
    for (Change& change : changes_)
        if (change.label == label) {
            change.area |= area;
            return;
        }
    changes_.push_back({window, label, area, {}});
}

void TickPainter::Forget(const QWidget* widget)
{
    std::erase_if(changes_,
                  [widget](const Change& change) { return change.window == widget || change.label == widget; });
}

// Finds where the change shows in the window, through every parent's clip.
bool TickPainter::Aim(Change& change) const
{
    if (!change.label->isVisible() || CoveredAbove(change.label, change.area))
        return false;
    QRect target = change.area;
    for (const QWidget* widget = change.label; widget != change.window; widget = widget->parentWidget()) {
        target.translate(widget->pos());
        target &= QRect(QPoint(0, 0), widget->parentWidget()->size());
    }
    change.target = target;
    return true;
}

void TickPainter::PaintAll()
{
    while (!changes_.empty())
        PaintWindow(changes_.front().window);
}

void TickPainter::PaintWindow(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    QBackingStore* store = window->backingStore();
    bool ready = handle && handle->isExposed() && store && store->size() == window->size();
    QRegion region;
    auto mine = std::stable_partition(changes_.begin(), changes_.end(),
                                      [window](const Change& change) { return change.window == window; });
    for (auto it = changes_.begin(); it != mine; ++it) {
        if (ready && Aim(*it)) {
            region += it->target;
        } else {
            it->label->update(it->area);
            it->target = {};
        }
    }
    if (!region.isEmpty()) {
        store->beginPaint(region);
        QPaintDevice* device = store->paintDevice();
        qreal scale = device->devicePixelRatioF();
        // At a whole scale a reading is copied into the image without a
        // painter, whose set-up costs more than the copy.
        auto* image = device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
        int wholeScale = scale == std::floor(scale) ? static_cast<int>(scale) : 0;
        bool clipped = false;
        for (auto it = changes_.begin(); it != mine; ++it) {
            if (it->target.isEmpty())
                continue;
            QRectF inDevice(QPointF(it->target.topLeft()) * scale, QSizeF(it->target.size()) * scale);
            QRect clip = inDevice.toAlignedRect();
            QPoint origin = it->label->mapTo(window, QPoint(0, 0));
            if (image && wholeScale && it->label->PaintInto(*image, origin * wholeScale, wholeScale, clip, it->area))
                continue;
            // As for a widget's own paint: the bounds come as the system
            // clip, in device pixels, which the raster engine takes as a
            // plain rectangle.
            device->paintEngine()->setSystemClip(QRegion(clip));
            clipped = true;
            QPainter painter(device);
            painter.translate(origin);
            it->label->Paint(painter, it->area);
        }
        if (clipped)
            device->paintEngine()->setSystemClip(QRegion());
        store->endPaint();
        store->flush(region, handle);
    }
    changes_.erase(changes_.begin(), mine);
}

}
