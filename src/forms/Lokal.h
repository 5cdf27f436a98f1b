// The premises dialog: the picture of the shop, its expansion, and hiring or dismissing guards.
#pragma once

#include "designed_dialog.h"

#include <array>

class QLabel;
namespace kuflomat { class Game; }

class TLokalForm : public forms::DesignedDialog {
public:
    TLokalForm(QWidget* mainWindow, kuflomat::Game& game);

protected:
    void bindControls(const forms::DesignedControls& controls) override;
    // The one picture of the stage reached.
    void showState() override;

private:
    kuflomat::Game& game;
    std::array<QLabel*, 3> sklep{};  // sklep1..sklep3, stacked at one place
};

extern TLokalForm* LokalForm;
