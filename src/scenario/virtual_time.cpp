/*
 * Keeps each timer's next tick as an absolute virtual moment; a pause turns these moments into
 * remaining waits, a resume turns them back, and the clock moves only through moveTo.
 */
#include "virtual_time.h"

#include <limits>

namespace scenario {

namespace {

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

}  // namespace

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
    if (paused_)
        rest_[index(timer)] = ms;
    else
        due_[index(timer)] = now_ + ms;
}

void VirtualTime::pause()
{
    if (paused_)
        return;
    paused_ = true;
    for (std::size_t i = 0; i < due_.size(); ++i) {
        // A timer due at 1000 and paused at 400 keeps 600; resumed at 5000, it falls due at 5600.
        rest_[i] = due_[i] - now_;
        due_[i] = kNever;
    }
}

void VirtualTime::resume()
{
    // Without this check, a resume while running would overwrite the due moments with outdated
    // remainders.
    if (!paused_)
        return;
    paused_ = false;
    for (std::size_t i = 0; i < due_.size(); ++i)
        due_[i] = now_ + rest_[i];
}

}  // namespace scenario
