// A timer with the semantics the game's rules are written for: its handler is called again,
// nested, when the timer falls due while the handler still waits in a message box or a dialog; at
// most one tick per timer is pending. While the most boxes wait (kMaxOpenBoxes), a tick stays
// pending. All of them can be paused at once; each then keeps the rest of its interval.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace toolkit {

class ReentrantTimer : public QObject {
    Q_OBJECT
public:
    // Starts counting at once (or, while the timers are paused, once they resume).
    ReentrantTimer(int intervalMs, std::function<void()> onTimer, QObject* parent = nullptr);
    ~ReentrantTimer() override;

    int interval() const;
    // A changed interval restarts the wait from now (while paused: from the resumption); the same
    // interval leaves it alone. An interval of 0 or less stops the timer: it never falls due.
    void setInterval(int intervalMs);

private:
    friend void setTimersPaused(bool paused);
    friend void letTimersFallDueInANestedLoop();
    void pause();
    void resume();
    void startClock();
    void clockFellDue();
    void restElapsed();
    void handTheCountingOver();
    void fallDue();
    void deliver();

    QTimer timer_;
    // After a pause, or once a handler has entered a nested loop: the part of the interval that
    // was left, once.
    QTimer rest_;
    std::function<void()> onTimer_;
    bool pending_ = false;
    // The tick came due to be delivered while paused: it is delivered on resumption.
    bool heldByThePause_ = false;
    // The clock's own timeout is being delivered: Qt delivers no further timeout of it until that
    // one returns.
    bool clockInItsTimeout_ = false;
    int restMs_ = -1;  // while paused: what is left of the interval; -1, nothing to count
    // The clock's timeouts being delivered on the stack, innermost first.
    struct ClockDelivery {
        bool timerGone;
        ClockDelivery* outer;
    };
    ClockDelivery* deliveries_ = nullptr;
};

// Holds every ReentrantTimer still (paused) or lets them go on. The time spent paused does not
// count: on resumption each timer falls due after what was left of its interval, then keeps its
// interval again. A tick already pending stays pending and is delivered on resumption. Message
// boxes and dialogs are not affected.
void setTimersPaused(bool paused);
bool timersPaused();

// Called as a message box or a dialog starts its event loop, nested under whatever handler opened
// it: every timer whose handler is running from its clock's timeout hands its counting to a fresh
// Qt timer, so that it falls due in that loop at the moment it would have anyway.
void letTimersFallDueInANestedLoop();

}  // namespace toolkit
