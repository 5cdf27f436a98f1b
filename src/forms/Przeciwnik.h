// The rival window: Drabuł's cash and popularity, and the one-second timer that pays the rival's
// earnings whether the window is shown or not.
#pragma once

#include "designed_controls.h"
#include "designed_dialog.h"
#include "window_timers.h"

namespace kuflomat {
class Game;
}
namespace toolkit {
class Gauge;
}

class TPrzeciwnikForm : public forms::DesignedDialog {
    Q_OBJECT
public:
    TPrzeciwnikForm(QWidget* mainWindow, kuflomat::Game& game);

protected:
    void bindControls(const forms::DesignedControls& controls) override;
    // The rival's state as the game holds it. The rival earns every second; a hidden window
    // does nothing with it and catches up when it is shown.
    void showState() override;

private:
    kuflomat::Game& game;

    forms::GameCaption lKasa_drabul;
    toolkit::Gauge* popularnosc_drabul = nullptr;
    forms::WindowTimers timers;  // Timer1, the rival's earnings, running from creation on
};

extern TPrzeciwnikForm* PrzeciwnikForm;
