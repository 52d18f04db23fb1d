#pragma once

#include <QBasicTimer>
#include <QObject>

class QWidget;

namespace fw::qt {

// What a screen reader sees of a form: the window as a frame named by its
// title, the labels as labels named by their text, the buttons as push
// buttons; the bevels are decoration and stay out of the tree.
void InstallAccessibility();

// Tells a screen reader that a label's text changed, at most once in each
// tenth of a second of the monotonic clock, the last change always told.
// Nobody listens to a reading a hundred times a second, and each event is
// a D-Bus signal and often a call back for the name, which is the label's
// text whenever it is asked for. A child of the label.
class NameChanges : public QObject {
public:
    explicit NameChanges(QWidget* label);

    void Changed();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Send(long long tenth);

    QWidget* label_;
    long long sentIn_ = -1;  // the tenth of a second of the last event
    bool pending_ = false;
    QBasicTimer flush_;
};

}
