// A question the player answers with yes or no, in a box of its own over one window.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// The buttons' texts, in the player's language.
struct Answers {
    QString yes = QStringLiteral("Tak");
    QString no = QStringLiteral("Nie");
};

// Asks without waiting: the box is modal to `window` only (every other window and box, and the
// timers, go on), no is the default and Escape's answer, and `answered` runs from the event
// loop once the player has chosen, with true for yes.
void askYesNo(QWidget* window, const QString& caption, const QString& text, const Answers& answers,
              std::function<void(bool yes)> answered);

}  // namespace toolkit
