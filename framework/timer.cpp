#include "framework/timer.h"

#include "framework/assign.h"
#include "framework/description.h"
#include "framework/events.h"
#include "framework/runtime.h"
#include "framework/sysutils.h"

#include <climits>

TTimer::TTimer(TComponent* Owner) : TComponent(Owner) {}

TTimer::~TTimer()
{
    Stop();
}

void TTimer::SetEnabled(bool enabled)
{
    if (!fw::Assign(enabled_, enabled))
        return;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned interval)
{
    if (!fw::Assign(interval_, interval))
        return;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler)
{
    onTimer_ = std::move(handler);
    UpdateTimer();
}

void TTimer::Loaded()
{
    TComponent::Loaded();
    UpdateTimer();
}

void TTimer::Stop()
{
    if (timer_)
        fw::CurrentToolkit().StopTimer(timer_);
    timer_ = 0;
}

// Nothing starts while the description is read: the switch and the handler
// may arrive in any order there.
void TTimer::UpdateTimer()
{
    Stop();
    if (Loading() || interval_ == 0 || !enabled_ || !onTimer_)
        return;
    timer_ = fw::CurrentToolkit().StartTimer(interval_, *this);
    if (!timer_)
        throw EOutOfResources("Not enough timers available");
}

void TTimer::BackendTick()
{
    fw::DispatchEvent(onTimer_, this);
}

bool TTimer::ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader)
{
    if (name == "Enabled")
        SetEnabled(value.AsBool());
    else if (name == "Interval")
        SetInterval(static_cast<unsigned>(value.AsInt(0, INT_MAX)));
    else if (name == "OnTimer")
        SetOnTimer(reader.Handler(value));
    else
        return TComponent::ReadProperty(name, value, reader);
    return true;
}
