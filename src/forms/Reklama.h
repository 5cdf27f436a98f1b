// The advertising dialog: the campaigns bought for popularity, and the switch for selling beer
// to minors, paid on OK.
#pragma once

#include "designed_dialog.h"

namespace kuflomat {
class Game;
}

// The switch shows the game's state: a police catch unchecks it, also while the dialog is open.
class TReklamaForm : public forms::DesignedDialog {
public:
    TReklamaForm(QWidget* mainWindow, kuflomat::Game& game);
};
