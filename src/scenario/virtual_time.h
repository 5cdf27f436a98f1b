// The virtual clock of a scenario and the game's four timers on it.
#pragma once

#include "game_timers.h"

#include <array>
#include <cstdint>

namespace scenario {

using kuflomat::kTimerCount;
using kuflomat::TimerId;

class VirtualTime {
public:
    // Every timer starts counting at virtual time 0 and first falls due one start interval later.
    VirtualTime();

    std::int64_t nowMs() const { return now_; }
    // Time only moves forward.
    void moveTo(std::int64_t ms);

    // The calendar: the second shown at virtual time 0, then one more per 1000 ms.
    void setCalendarStart(std::int64_t second) { calendarStart_ = second; }
    std::int64_t calendarStart() const { return calendarStart_; }
    std::int64_t calendarSecond() const { return calendarStart_ + now_ / 1000; }

    struct Due {
        TimerId timer;
        std::int64_t atMs;
    };
    // The timer that falls due first; of timers due at the same moment, the first in TimerId order.
    Due nextDue() const;
    // The timer fires now; its next tick comes one interval later.
    void fired(TimerId timer);

    int intervalMs(TimerId timer) const { return interval_[index(timer)]; }
    // A changed interval restarts the wait from now (while paused: from the resumption); the same
    // interval leaves it alone.
    void setIntervalMs(TimerId timer, int ms);

    // While paused no timer falls due, however far the clock moves; each keeps what was left of
    // its wait and, on resumption, falls due that much later, then keeps its interval again.
    void pause();
    void resume();
    bool paused() const { return paused_; }

private:
    static std::size_t index(TimerId timer) { return static_cast<std::size_t>(timer); }

    std::int64_t now_ = 0;
    std::int64_t calendarStart_ = 0;
    std::array<int, kTimerCount> interval_;
    std::array<std::int64_t, kTimerCount> due_;
    std::array<std::int64_t, kTimerCount> rest_{};  // while paused: what is left of each wait
    bool paused_ = false;
};

}  // namespace scenario
