// The rival window: Drabuł's cash and popularity, and the one-second timer that pays the rival's
// earnings whether the window is shown or not.
#pragma once

#include "designed_dialog.h"
#include "window_timers.h"

namespace kuflomat {
class Game;
}

// A hidden window does nothing with the rival's state and catches up when it is shown.
class TPrzeciwnikForm : public forms::DesignedDialog {
    Q_OBJECT
public:
    TPrzeciwnikForm(QWidget* mainWindow, kuflomat::Game& game);

protected:
    void followGame() override;

private:
    kuflomat::Game& game;
    forms::WindowTimers timers;  // Timer1, the rival's earnings, running from creation on
};
