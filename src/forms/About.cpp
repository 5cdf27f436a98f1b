#include "About.h"

#include "clickable_label.h"
#include "designed_controls.h"

#include "window_designs.h"

#include "game.h"

#include <QPushButton>

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kAboutForm), game(game)
{
}

void TAboutForm::bindControls(const forms::DesignedControls& controls)
{
    connect(controls.get<forms::ClickableLabel>("Label6"), &forms::ClickableLabel::clicked, this,
            [this] { game.AboutLabel6Click(); });
    connect(controls.get<QPushButton>("Button1"), &QPushButton::clicked, this, &TAboutForm::accept);
}
