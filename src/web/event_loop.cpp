#include "event_loop.h"

#include "page_windows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace web {

namespace {

// A loop busy with ticks still lets the page draw and take input this often.
constexpr double kYieldEveryMs = 10;

bool contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void erase(std::vector<int>& ids, int id)
{
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

}  // namespace

EventLoop::EventLoop(PageWindows& windows, GameTimers& timers) : windows_(windows), timers_(timers)
{
    lastYieldMs_ = nowMs();
}

// Inlined into both loops: one stack frame less for each box nested in another.
__attribute__((always_inline)) inline void EventLoop::step()
{
    const double now = nowMs();
    timers_.markDue(now);

    if (!atLimit() && !held_.empty()) {
        const PageEvent event = held_.front();
        held_.pop_front();
        dispatch(event);
        return;
    }
    const PageEvent event = takePageEvent();
    if (event.kind != PageEventKind::None) {
        if (atLimit() && event.kind != PageEventKind::BoxClosed)
            held_.push_back(event);
        else
            dispatch(event);
        return;
    }
    TimerId timer;
    if (!atLimit() && timers_.takePending(timer)) {
        if (now - lastYieldMs_ >= kYieldEveryMs) {
            windows_.flush();
            waitForPage(0);
            lastYieldMs_ = nowMs();
        }
        windows_.tick(timer);
        return;
    }

    windows_.flush();
    const double next = atLimit() ? INFINITY : timers_.nextDeadline();
    waitForPage(std::isfinite(next) ? std::max(0.0, next - now) : -1);
    lastYieldMs_ = nowMs();
}

void EventLoop::runMain()
{
    while (!ended_)
        step();
}

void EventLoop::runBox(int boxId)
{
    if (ended_)
        return;
    open_.push_back(boxId);
    if (atLimit())
        pageLockInput(boxId);
    while (!ended_ && !contains(closed_, boxId))
        step();
    if (atLimit())
        pageLockInput(0);
    erase(open_, boxId);
    erase(closed_, boxId);
    pageRemoveBox(boxId);  // already gone when the player closed it
}

void EventLoop::dispatch(const PageEvent& event)
{
    if (event.kind == PageEventKind::BoxClosed) {
        boxClosed(std::atoi(event.name.c_str()));
        return;
    }
    windows_.pageEvent(event);
}

void EventLoop::boxClosed(int boxId)
{
    // An older box closed first is gone from the page at once; its handler resumes once the
    // newer ones have returned.
    if (contains(open_, boxId) && !contains(closed_, boxId))
        closed_.push_back(boxId);
}

}  // namespace web
