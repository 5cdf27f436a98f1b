// Game message boxes: no owner window, an OK button, and a wait that keeps every other window
// and every timer alive.
#pragma once

#include "box_limit.h"

#include <QString>

#include <functional>

class QObject;

namespace toolkit {

enum class BoxIcon { Information, Warning, Stop };

// Shows a non-modal, unowned box and returns once the player has closed it. Meanwhile the box's
// own event loop dispatches everything else: timers fire (nested) and all windows take input.
// The box that reaches kMaxOpenBoxes is application-modal instead.
void showMessageBox(const QString& text, const QString& caption, BoxIcon icon);

// Whether kMaxOpenBoxes boxes are waiting: no further handler may start.
bool boxLimitReached();

// Posts `resume` to `context` once a box has closed below the limit.
void resumeBelowBoxLimit(QObject* context, std::function<void()> resume);

}  // namespace toolkit
