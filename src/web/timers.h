// The game's four timers as deadlines kept by the module. A timer that falls due marks one tick
// pending (at most one per timer); the event loop delivers it, and a tick that falls due while its
// handler still waits in a box is delivered nested, by the box's loop.
#pragma once

#include "game_timers.h"

#include <array>

namespace web {

using kuflomat::kTimerCount;
using kuflomat::TimerId;

class GameTimers {
public:
    // All four start counting now, at the game's start intervals. Intervals are divided by `tempo` (1 in play, more in tests).
    GameTimers(double nowMs, double tempo);

    // A changed interval restarts that timer's wait from now; the same one leaves it alone.
    void setInterval(TimerId timer, int intervalMs, double nowMs);

    // Marks every timer whose deadline has passed as pending.
    void markDue(double nowMs);
    // The first pending timer in the order of the game's timer list, its tick taken
    // (the pending mark cleared before its handler runs); false when none is pending.
    bool takePending(TimerId& timer);
    // The earliest deadline of a timer that is not pending already.
    double nextDeadline() const;

    // While paused no deadline passes and no pending tick is taken; each timer keeps what was
    // left of its wait and, on resumption, falls due that much later, then keeps its beat again.
    void pause(double nowMs);
    void resume(double nowMs);
    bool paused() const { return paused_; }

private:
    struct Timer {
        int intervalMs = 0;
        double periodMs = 0;  // intervalMs / tempo
        double dueMs = 0;
        double restMs = 0;  // while paused: what is left of the wait
        bool pending = false;
    };
    static int index(TimerId timer) { return static_cast<int>(timer); }

    double tempo_;
    bool paused_ = false;
    std::array<Timer, kTimerCount> timers_{};
};

}  // namespace web
