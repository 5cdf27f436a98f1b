// The premises dialog: the picture of the shop, its expansion, and hiring or dismissing guards.
#pragma once

#include "dialog.h"

#include <array>

class QLabel;
namespace kuflomat { class Game; }

class TLokalForm : public toolkit::Dialog {
public:
    TLokalForm(QWidget* mainWindow, kuflomat::Game& game);

    // Shows the one picture of the stage reached.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadPictures();

    kuflomat::Game& game_;
    bool picturesLoaded_ = false;
    std::array<QLabel*, 3> sklep{};  // sklep1..sklep3, stacked at one place
};

extern TLokalForm* LokalForm;
