/*
 * Keeps the game's timers as deadlines on a clock that the caller passes in, so nothing here reads
 * the time or waits. markDue() turns passed deadlines into pending marks, takePending() hands them
 * out one by one, and nextDeadline() tells the event loop how long it may sleep. An infinite
 * deadline stands for a timer that is stopped or paused.
 */
#include "timers.h"

#include <algorithm>
#include <limits>

namespace web {

GameTimers::GameTimers(double nowMs, double tempo) : tempo_(tempo > 0 ? tempo : 1)
{
    for (int i = 0; i < kTimerCount; ++i) {
        timers_[i].intervalMs = kuflomat::kTimers[i].startMs;
        // An interval of 1000 at tempo 4 gives a period of 250 ms.
        timers_[i].periodMs = timers_[i].intervalMs / tempo_;
        timers_[i].dueMs = nowMs + timers_[i].periodMs;
    }
}

void GameTimers::setInterval(TimerId id, int intervalMs, double nowMs)
{
    Timer& timer = timers_[index(id)];
    if (intervalMs == timer.intervalMs)
        return;
    timer.intervalMs = intervalMs;
    timer.periodMs = intervalMs / tempo_;
    // An interval of zero or less stops the timer.
    const double wait = intervalMs > 0 ? timer.periodMs : std::numeric_limits<double>::infinity();
    if (paused_)
        timer.restMs = wait;  // from the resumption
    else
        timer.dueMs = nowMs + wait;
}

void GameTimers::pause(double nowMs)
{
    if (paused_)
        return;
    paused_ = true;
    for (Timer& timer : timers_) {
        // An overdue timer keeps 0 and falls due at once on resumption; a stopped one stays
        // infinite.
        timer.restMs = std::max(0.0, timer.dueMs - nowMs);
        timer.dueMs = std::numeric_limits<double>::infinity();
    }
}

void GameTimers::resume(double nowMs)
{
    if (!paused_)
        return;
    paused_ = false;
    for (Timer& timer : timers_)
        timer.dueMs = nowMs + timer.restMs;
}

void GameTimers::markDue(double nowMs)
{
    for (Timer& timer : timers_) {
        if (timer.dueMs > nowMs)
            continue;
        timer.pending = true;
        // Keep the beat; after a long stall (a frozen tab) start afresh rather than catch up.
        timer.dueMs += timer.periodMs;
        // Due at 100 with period 50: marked at 120, it is next due at 150; marked at 400, at 450,
        // with one tick pending.
        if (timer.dueMs <= nowMs)
            timer.dueMs = nowMs + timer.periodMs;
    }
}

bool GameTimers::takePending(TimerId& id)
{
    if (paused_)
        return false;  // a pending tick stays pending
    for (int i = 0; i < kTimerCount; ++i) {
        if (timers_[i].pending) {
            timers_[i].pending = false;
            id = static_cast<TimerId>(i);
            return true;
        }
    }
    return false;
}

double GameTimers::nextDeadline() const
{
    double next = std::numeric_limits<double>::infinity();
    for (const Timer& timer : timers_)
        if (!timer.pending && timer.dueMs < next)
            next = timer.dueMs;
    // Infinity when nothing is due, which the event loop turns into a wait without a time limit.
    return next;
}

}  // namespace web
