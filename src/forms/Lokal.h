// The premises dialog: the picture of the shop, its expansion, and hiring or dismissing guards.
#pragma once

#include "designed_dialog.h"

#include <array>

class QLabel;
namespace kuflomat { class Game; }

class TLokalForm : public forms::DesignedDialog {
public:
    TLokalForm(QWidget* mainWindow, kuflomat::Game& game);

    // Shows the one picture of the stage reached.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadPictures();

    kuflomat::Game& game;
    bool picturesLoaded = false;
    std::array<QLabel*, 3> sklep{};  // sklep1..sklep3, stacked at one place
};

extern TLokalForm* LokalForm;
