// A question the player answers with Tak or Nie, in a box of its own over one window.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// Asks without waiting: the box is modal to `window` only (every other window and box, and the
// timers, go on), Nie is the default and Escape's answer, and `answered` runs from the event
// loop once the player has chosen, with true for Tak.
void askYesNo(QWidget* window, const QString& caption, const QString& text, std::function<void(bool yes)> answered);

}  // namespace toolkit
