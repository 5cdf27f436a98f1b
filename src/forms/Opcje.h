// The options dialog: the game speed (the life-event timer's interval) and the main picture
// switch, both applied on OK.
#pragma once

#include "designed_dialog.h"

namespace kuflomat {
class Game;
}

class TOpcjeForm : public forms::DesignedDialog {
public:
    TOpcjeForm(QWidget* mainWindow, kuflomat::Game& game);
};
