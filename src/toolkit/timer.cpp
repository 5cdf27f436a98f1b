#include "timer.h"

#include "application.h"
#include "message_box.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>
#include <vector>

namespace toolkit {

namespace {

bool paused = false;
std::vector<ReentrantTimer*> everyTimer;

}  // namespace

ReentrantTimer::ReentrantTimer(int intervalMs, std::function<void()> onTimer, QObject* parent)
    : QObject(parent), onTimer_(std::move(onTimer))
{
    // Children, so that they share this object's thread and can be found by inspection.
    timer_.setParent(this);
    timer_.setObjectName(QStringLiteral("toolkit_ReentrantTimer_clock"));
    rest_.setParent(this);
    rest_.setObjectName(QStringLiteral("toolkit_ReentrantTimer_rest"));
    // Precise, so that the game's timers keep their ratios (1 s against 4 s) over a long game.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(false);
    rest_.setTimerType(Qt::PreciseTimer);
    rest_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ReentrantTimer::fallDue);
    connect(&rest_, &QTimer::timeout, this, &ReentrantTimer::restElapsed);
    timer_.setInterval(intervalMs);
    everyTimer.push_back(this);
    if (paused)
        restMs_ = intervalMs > 0 ? intervalMs : -1;
    else if (intervalMs > 0)
        timer_.start();
}

ReentrantTimer::~ReentrantTimer()
{
    everyTimer.erase(std::remove(everyTimer.begin(), everyTimer.end(), this), everyTimer.end());
}

int ReentrantTimer::interval() const
{
    return timer_.interval();
}

void ReentrantTimer::setInterval(int intervalMs)
{
    if (intervalMs == timer_.interval())
        return;
    timer_.setInterval(intervalMs);
    rest_.stop();
    if (paused) {
        restMs_ = intervalMs > 0 ? intervalMs : -1;
        return;
    }
    // QTimer::start() restarts the wait from now. A timer without a positive interval never falls due.
    if (intervalMs > 0)
        timer_.start();
    else
        timer_.stop();
}

void ReentrantTimer::pause()
{
    // QTimer has no pause: what is left of the wait is kept, and counted again on resumption.
    if (timer_.isActive())
        restMs_ = timer_.remainingTime();
    else if (rest_.isActive())
        restMs_ = rest_.remainingTime();
    else
        restMs_ = -1;
    timer_.stop();
    rest_.stop();
}

void ReentrantTimer::resume()
{
    if (restMs_ >= 0)
        rest_.start(std::max(restMs_, 0));
    restMs_ = -1;
    if (heldByThePause_) {
        heldByThePause_ = false;
        QMetaObject::invokeMethod(this, &ReentrantTimer::deliver, Qt::QueuedConnection);
    }
}

// The rest of the interval after a pause is over: the tick, and the whole interval again from now.
void ReentrantTimer::restElapsed()
{
    if (timer_.interval() > 0)
        timer_.start();
    fallDue();
}

// QTimer's timeout only posts the tick. The timer event is thus over at once, so Qt keeps
// counting while the handler waits in a nested event loop, and the next tick that falls due is
// delivered by that loop: the handler runs again, nested.
void ReentrantTimer::fallDue()
{
    if (pending_)
        return;  // at most one tick per timer is pending
    pending_ = true;
    QMetaObject::invokeMethod(this, &ReentrantTimer::deliver, Qt::QueuedConnection);
}

void ReentrantTimer::deliver()
{
    if (!pending_)
        return;  // delivered already, by a resumption's posting or the box limit's
    if (endRequested())
        return;  // the tick stays pending: nothing starts once the end has been requested
    if (paused) {
        heldByThePause_ = true;  // the tick stays pending until the timers resume
        return;
    }
    if (boxLimitReached()) {
        // No further handler while the most boxes wait: the tick stays pending until one closes.
        resumeBelowBoxLimit(this, [this] { deliver(); });
        return;
    }
    pending_ = false;  // first, so that a tick falling due while the handler waits is posted again
    if (onTimer_)
        onTimer_();
}

void setTimersPaused(bool on)
{
    if (on == paused)
        return;
    paused = on;
    for (ReentrantTimer* timer : everyTimer) {
        if (on)
            timer->pause();
        else
            timer->resume();
    }
}

bool timersPaused()
{
    return paused;
}

}  // namespace toolkit
