// The rival window: Drabuł's cash and popularity, and the one-second timer that pays the rival's
// earnings whether the window is shown or not.
#pragma once

#include "designed_dialog.h"

class QLabel;

namespace kuflomat {
class Game;
}
namespace toolkit {
class Gauge;
class ReentrantTimer;
}

class TPrzeciwnikForm : public forms::DesignedDialog {
    Q_OBJECT
public:
    TPrzeciwnikForm(QWidget* mainWindow, kuflomat::Game& game);

    // Shows the rival's state as the game holds it; a hidden window catches up when it is shown.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showState();

    kuflomat::Game& game;

    QLabel* lKasa_drabul = nullptr;
    toolkit::Gauge* popularnosc_drabul = nullptr;
    toolkit::ReentrantTimer* Timer1 = nullptr;
};

extern TPrzeciwnikForm* PrzeciwnikForm;
