#include "timer.h"

#include "application.h"
#include "message_box.h"

#include <QMetaObject>

#include <utility>

namespace toolkit {

ReentrantTimer::ReentrantTimer(int intervalMs, std::function<void()> onTimer, QObject* parent)
    : QObject(parent), onTimer_(std::move(onTimer))
{
    // A child, so that it shares this object's thread and can be found by inspection.
    timer_.setParent(this);
    timer_.setObjectName(QStringLiteral("toolkit_ReentrantTimer_clock"));
    // Precise, so that the game's timers keep their ratios (1 s against 4 s) over a long game.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, &ReentrantTimer::fallDue);
    timer_.setInterval(intervalMs);
    if (intervalMs > 0)
        timer_.start();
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
    // QTimer::start() restarts the wait from now. A timer without a positive interval never falls due.
    if (intervalMs > 0)
        timer_.start();
    else
        timer_.stop();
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
    if (endRequested())
        return;  // the tick stays pending: nothing starts once the end has been requested
    if (boxLimitReached()) {
        // No further handler while the most boxes wait: the tick stays pending until one closes.
        resumeBelowBoxLimit(this, [this] { deliver(); });
        return;
    }
    pending_ = false;  // first, so that a tick falling due while the handler waits is posted again
    if (onTimer_)
        onTimer_();
}

}  // namespace toolkit
