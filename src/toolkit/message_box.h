// Game message boxes: no owner window, an OK button, and a wait that keeps every other window
// and every timer alive.
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace toolkit {

enum class BoxIcon { Information, Warning, Stop };

// How many boxes may wait at once. Every box waits in an event loop of its own, nested on the
// one stack, and holds its window. Measured in the game: a day tick's box takes 1.5 KB of stack,
// a report of a key typed into a price field at most 5 KB, and a box about 170 KB of memory, so
// 1000 boxes stay within 1.5 to 5 MB of an 8 MB stack and under 200 MB. At the limit no further
// handler is entered: a timer tick that falls due stays pending (at most one per timer) and fires
// once a box has closed, and the newest box alone takes the player's input until one closes.
inline constexpr int kMaxOpenBoxes = 1000;

// Shows a non-modal, unowned box and returns once the player has closed it. Meanwhile the box's
// own event loop dispatches everything else: timers fire (nested) and all windows take input.
// The box that reaches kMaxOpenBoxes is application-modal instead.
void showMessageBox(const QString& text, const QString& caption, BoxIcon icon);

// Whether kMaxOpenBoxes boxes are waiting: no further handler may start.
bool boxLimitReached();

// Posts `resume` to `context` once a box has closed below the limit.
void resumeBelowBoxLimit(QObject* context, std::function<void()> resume);

}  // namespace toolkit
