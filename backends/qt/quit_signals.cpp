#include "backends/qt/quit_signals.h"

#include <QSocketNotifier>

namespace fw::qt {

QuitSignals::QuitSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal))
{
    if (pipe_.ReadEnd() < 0)
        return;
    notifier_ = new QSocketNotifier(pipe_.ReadEnd(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
}

void QuitSignals::Drain()
{
    pipe_.Drain();
    onSignal_();
}

}
