// The premises dialog: the picture of the shop, its expansion, and hiring or dismissing guards.
#pragma once

#include "designed_dialog.h"

namespace kuflomat {
class Game;
}

// The stacked pictures sklep1..sklep3 show one stage each; the dialog loads their images.
class TLokalForm : public forms::DesignedDialog {
public:
    TLokalForm(QWidget* mainWindow, kuflomat::Game& game);

protected:
    void bindControls(const forms::DesignedControls& controls) override;
};
