// Game message boxes: no owner window, an OK button, and a wait that keeps every other window
// and every timer alive.
#pragma once

#include "box_limit.h"

#include <QString>

#include <functional>

class QEvent;
class QMessageBox;
class QObject;

namespace toolkit {

enum class BoxIcon { Information, Warning, Stop };

// Shows a non-modal, unowned box and returns once the player has closed it. Meanwhile the box's
// own event loop dispatches everything else: timers fire (nested) and all windows take input.
// The box that reaches kMaxOpenBoxes alone takes input, as long as it is open. Once the end has
// been requested, no box opens and this returns at once.
void showMessageBox(const QString& text, const QString& caption, BoxIcon icon);

// Closes every box that showMessageBox has open: each returns once control is back in its wait.
void closeEveryBox();

// Takes every open box off the screen at once, as the end of the application begins; each is
// deleted as its wait unwinds.
void hideEveryBoxForTheEnd();

// The whole text a box was given. A box shows a text too long for the screen cut, and a run of
// letters longer than any word broken where its lines end.
QString wholeText(const QMessageBox* box);

// Whether kMaxOpenBoxes boxes are waiting: no further handler may start.
bool boxLimitReached();

// Whether `event` is one that the full limit keeps from `receiver`: input, shortcuts and closing
// go to the newest box only, except the ways to end the game (closing a window whose closing ends
// the application, the quit key anywhere, a MenuBar and its menus, whose entries but the ending one
// the limit disables). Called for every event, so cheap below the limit.
bool heldAtTheBoxLimit(const QObject* receiver, const QEvent* event);

// Posts `resume` to `context` once a box has closed below the limit.
void resumeBelowBoxLimit(QObject* context, std::function<void()> resume);

}  // namespace toolkit
