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

// How the handler re-enters: Qt never delivers a timer's timeout again while that timer's own
// timeout is still being delivered (the ticks falling due meanwhile are dropped), but a timer
// started anew is a timer of its own. So the handler runs straight from the clock's timeout, and
// only when it enters a nested loop (the toolkit's message boxes and dialogs say so) does the
// clock hand its counting to `rest_`, due when the clock would have fallen due next (to Qt's
// millisecond); `rest_` then starts the clock afresh and ticks. The ticks of a waiting handler
// are thus delivered by the nested loop: the handler runs again, nested. A quiet tick costs no
// more than the timeout itself.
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
    connect(&timer_, &QTimer::timeout, this, &ReentrantTimer::clockFellDue);
    connect(&rest_, &QTimer::timeout, this, &ReentrantTimer::restElapsed);
    timer_.setInterval(intervalMs);
    everyTimer.push_back(this);
    if (paused)
        restMs_ = intervalMs > 0 ? intervalMs : -1;
    else if (intervalMs > 0)
        startClock();
}

ReentrantTimer::~ReentrantTimer()
{
    for (ClockDelivery* delivery = deliveries_; delivery != nullptr; delivery = delivery->outer)
        delivery->timerGone = true;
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
    if (intervalMs > 0) {
        startClock();
    } else {
        timer_.stop();
        clockInItsTimeout_ = false;
    }
}

// A clock started anew is not held by the delivery of its old timeout.
void ReentrantTimer::startClock()
{
    timer_.start();
    clockInItsTimeout_ = false;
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

void ReentrantTimer::clockFellDue()
{
    // The handler may end this timer's life (a game replaced); nothing of it is touched then.
    ClockDelivery delivery{false, deliveries_};
    deliveries_ = &delivery;
    clockInItsTimeout_ = true;
    fallDue();
    if (delivery.timerGone)
        return;
    deliveries_ = delivery.outer;
    // Whatever ran nested meanwhile, this delivery is over: a clock started since is not held.
    clockInItsTimeout_ = false;
}

// The rest of the interval is over: the tick, and the whole interval again from now.
void ReentrantTimer::restElapsed()
{
    if (timer_.interval() > 0)
        startClock();
    fallDue();
}

void ReentrantTimer::handTheCountingOver()
{
    if (!clockInItsTimeout_ || !timer_.isActive())
        return;
    clockInItsTimeout_ = false;
    const int left = timer_.remainingTime();
    timer_.stop();
    rest_.start(std::max(left, 0));
}

void ReentrantTimer::fallDue()
{
    if (pending_)
        return;  // at most one tick per timer is pending
    pending_ = true;
    deliver();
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
    pending_ = false;  // first, so that a tick falling due while the handler waits is delivered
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

void letTimersFallDueInANestedLoop()
{
    for (ReentrantTimer* timer : everyTimer)
        timer->handTheCountingOver();
}

}  // namespace toolkit
