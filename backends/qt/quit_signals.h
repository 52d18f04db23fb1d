#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace fw::qt {

// Turns SIGTERM, SIGINT and SIGHUP into a call on the GUI thread, through
// the event loop, so that the program ends as if its window were closed.
class QuitSignals : public QObject {
public:
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals() override;

private:
    void Drain();

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

}
