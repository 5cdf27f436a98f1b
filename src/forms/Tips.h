// The tricks dialog: eight tricks against the rival, each with its "Wykonaj" button.
#pragma once

#include "dialog.h"

namespace kuflomat { class Game; }

class TTipsForm : public toolkit::Dialog {
public:
    TTipsForm(QWidget* mainWindow, kuflomat::Game& game);

    // Nothing here shows the game's state; the tricks act on the main and rival windows.
    void refresh();

private:
    kuflomat::Game& game_;
};

extern TTipsForm* TipsForm;
