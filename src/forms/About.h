// The About box: the game's name, version, the maker's web address (clickable) and a notice.
#pragma once

#include "designed_dialog.h"

namespace kuflomat {
class Game;
}

class TAboutForm : public forms::DesignedDialog {
public:
    TAboutForm(QWidget* mainWindow, kuflomat::Game& game);
};
