#pragma once

#include "platforms/posix/quit_signal_pipe.h"

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace fw::qt {

// Turns SIGTERM, SIGINT and SIGHUP into a call on the GUI thread, through
// the event loop, so that the program ends as if its window were closed.
class QuitSignals : public QObject {
public:
    explicit QuitSignals(std::function<void()> onSignal);

private:
    void Drain();

    std::function<void()> onSignal_;
    posix::QuitSignalPipe pipe_;
    QSocketNotifier* notifier_ = nullptr;
};

}
