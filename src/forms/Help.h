// The help window: the rules in a few lines, read-only.
#pragma once

#include "dialog.h"

namespace kuflomat { class Game; }

class THelpForm : public toolkit::Dialog {
public:
    THelpForm(QWidget* mainWindow, kuflomat::Game& game);

    // Nothing here depends on the game's state.
    void refresh();
};

extern THelpForm* HelpForm;
