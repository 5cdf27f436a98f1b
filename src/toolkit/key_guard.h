// A window that comes up unasked takes the focus, and with it the key the player meant for the
// window before: a Space meant for a button would close a box that appeared a moment earlier.
// A guarded window ignores every key in its first kNewWindowKeyDelay, and afterwards a key
// released (or repeating) that was pressed before it took keys. Clicks are never held.
#pragma once

#include <chrono>
#include <functional>

class QWidget;

namespace toolkit {

inline constexpr std::chrono::milliseconds kNewWindowKeyDelay{300};

// A monotonic clock in milliseconds. The guard reads the steady clock unless tests give another;
// an empty function gives the steady clock back.
using MonotonicClock = std::function<std::chrono::milliseconds()>;
void setKeyGuardClock(MonotonicClock clock);

// Guards `window` and every widget in it from now on, as if it appeared now. Call it once the
// window holds all its controls, right before it is shown.
void guardKeys(QWidget* window);

// Whether `window` takes the player's keys now: it is not guarded, or its first moments are over.
bool takesKeys(const QWidget* window);

}  // namespace toolkit
