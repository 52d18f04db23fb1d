#pragma once

#include <functional>

namespace fw {

// When a toolkit's loop ends. Where a host owns the loop (a browser), the
// entry point has long returned when the program asks for the end: the
// end runs once the event from the host that asked for it has returned,
// after every event nested in it, so that nothing of the program is on
// the stack when it runs. A loop that blocks ends where it returns.
class LoopEnd {
public:
    // The loop runs from here on; `ended` is what its end runs. An end
    // asked for before is forgotten.
    void Start(std::function<void()> ended);
    // From QuitLoop.
    void Ask() { asked_ = true; }
    bool Asked() const { return asked_; }
    // True from Start until the end has run.
    bool Running() const { return running_; }

    // One event from the host, then the end where it was asked for.
    void Deliver(const std::function<void()>& event);
    // The end, now: where a blocking loop returns.
    void Finish();

private:
    int delivering_ = 0;
    bool running_ = false;
    bool asked_ = false;
    std::function<void()> ended_;
};

}
