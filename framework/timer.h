#pragma once

#include "framework/component.h"
#include "kit/toolkit.h"

class TTimer : public TComponent, private fw::TimerEvents {
public:
    explicit TTimer(TComponent* Owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    unsigned Interval() const { return interval_; }
    const TNotifyEvent& OnTimer() const { return onTimer_; }

    // A change restarts the timer with the current period; setting the value
    // already held does nothing. Throws EOutOfResources when no timer is
    // left: the new value is kept and no timer runs.
    void SetEnabled(bool enabled);
    void SetInterval(unsigned interval);
    void SetOnTimer(TNotifyEvent handler);

    bool Running() const { return timer_ != 0; }
    void Loaded() override;
    bool ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader) override;

private:
    void BackendTick() override;
    void UpdateTimer();
    void Stop();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    TNotifyEvent onTimer_;
    fw::Handle timer_ = 0;
};
