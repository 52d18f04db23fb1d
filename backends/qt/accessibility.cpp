#include "backends/qt/accessibility.h"

#include "backends/qt/form_window.h"
#include "backends/qt/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace fw::qt {

namespace {

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(LabelWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<LabelWidget*>(widget())->text();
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
            if (child && !child->isWindow() && !child->isHidden() && !qobject_cast<BevelWidget*>(child))
                shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<LabelWidget*>(object))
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

}
