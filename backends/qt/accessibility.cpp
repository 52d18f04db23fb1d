#include "backends/qt/accessibility.h"

#include "backends/qt/form_window.h"
#include "backends/qt/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimerEvent>
#include <chrono>

namespace fw::qt {

namespace {

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(PlainLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<PlainLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// A widget whose children are listed without the bevels, and without the
// hidden ones (a scroll bar that is not needed).
class AccessibleContainer : public QAccessibleWidget {
public:
    AccessibleContainer(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        QList<QWidget*> shown = Shown();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> Shown() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->isHidden() && !qobject_cast<LoweredBox*>(child))
                shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<PlainLabel*>(object))
        return new AccessibleLabel(label);
    if (auto* window = qobject_cast<FormWindow*>(object))
        return new AccessibleContainer(window, QAccessible::Window);
    if (auto* client = qobject_cast<FormClient*>(object))
        return new AccessibleContainer(client, QAccessible::Client);
    return nullptr;
}

}

void InstallAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

namespace {

constexpr std::chrono::milliseconds Tenth{100};

std::chrono::milliseconds SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}

NameChanges::NameChanges(QWidget* label) : QObject(label), label_(label) {}

// At a steady pace the first change of each tenth is told at once and the
// trailing flush never comes due: at 100 Hz a change falls into every
// tenth. The flush waits half a tenth into the next one, so that a change
// arriving there is told in its place; either way the event goes out with
// the text of that moment.
void NameChanges::Changed()
{
    if (!QAccessible::isActive())
        return;
    std::chrono::milliseconds now = SteadyNow();
    long long tenth = now / Tenth;
    if (tenth != sentIn_) {
        Send(tenth);
        return;
    }
    pending_ = true;
    if (!flush_.isActive())
        flush_.start(static_cast<int>(((tenth + 1) * Tenth + Tenth / 2 - now).count()), Qt::PreciseTimer, this);
}

void NameChanges::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != flush_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    flush_.stop();
    if (pending_ && QAccessible::isActive())
        Send(SteadyNow() / Tenth);
}

void NameChanges::Send(long long tenth)
{
    sentIn_ = tenth;
    pending_ = false;
    flush_.stop();
    QAccessibleEvent event(label_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}
