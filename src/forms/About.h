// The About box: the game's name, version, the maker's web address (clickable) and a notice.
#pragma once

#include "dialog.h"

namespace kuflomat { class Game; }

class TAboutForm : public toolkit::Dialog {
public:
    TAboutForm(QWidget* mainWindow, kuflomat::Game& game);

    // Nothing here depends on the game's state.
    void refresh();

private:
    kuflomat::Game& game_;
};

extern TAboutForm* AboutForm;
