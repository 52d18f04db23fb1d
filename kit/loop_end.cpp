/*
 * Counts nested events and runs the stored end once the outermost has returned.
 */
#include "kit/loop_end.h"

#include <utility>

namespace fw {

void LoopEnd::Start(std::function<void()> ended)
{
    running_ = true;
    asked_ = false;
    ended_ = std::move(ended);
}

void LoopEnd::Deliver(const std::function<void()>& event)
{
    ++delivering_;
    event();
    --delivering_;
    if (delivering_ == 0 && asked_ && running_)
        Finish();
}

void LoopEnd::Finish()
{
    asked_ = false;
    running_ = false;
    // Taken out before the call, so `ended` may call Start again without its new callback being
    // lost.
    std::function<void()> ended = std::exchange(ended_, nullptr);
    ended();
}

}
