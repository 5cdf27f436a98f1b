#include "virtual_time.h"

namespace scenario {

VirtualTime::VirtualTime()
{
    for (std::size_t i = 0; i < due_.size(); ++i) {
        interval_[i] = kuflomat::kTimers[i].startMs;
        due_[i] = interval_[i];
    }
}

void VirtualTime::moveTo(std::int64_t ms)
{
    if (ms > now_)
        now_ = ms;
}

VirtualTime::Due VirtualTime::nextDue() const
{
    std::size_t first = 0;
    for (std::size_t i = 1; i < due_.size(); ++i)
        if (due_[i] < due_[first])
            first = i;
    return {static_cast<TimerId>(first), due_[first]};
}

void VirtualTime::fired(TimerId timer)
{
    due_[index(timer)] = now_ + interval_[index(timer)];
}

void VirtualTime::setIntervalMs(TimerId timer, int ms)
{
    if (interval_[index(timer)] == ms)
        return;
    interval_[index(timer)] = ms;
    due_[index(timer)] = now_ + ms;
}

}  // namespace scenario
