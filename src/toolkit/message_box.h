// Game message boxes: no owner window, an OK button, and a wait that keeps every other window
// and every timer alive.
#pragma once

#include <QString>

namespace toolkit {

enum class BoxIcon { Information, Warning, Stop };

// Shows a non-modal, unowned box and returns once the player has closed it. Meanwhile the box's
// own event loop dispatches everything else: timers fire (nested) and all windows take input.
void showMessageBox(const QString& text, const QString& caption, BoxIcon icon);

}  // namespace toolkit
