// The tricks dialog: the tricks against the rival, each with its "Wykonaj" button.
#pragma once

#include "designed_dialog.h"

namespace kuflomat {
class Game;
}

class TTipsForm : public forms::DesignedDialog {
public:
    TTipsForm(QWidget* mainWindow, kuflomat::Game& game);
};
