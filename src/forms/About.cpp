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
    const forms::DesignedControls controls = forms::buildControls(this, layout::kAboutForm, true);
    connect(controls.get<forms::ClickableLabel>("Label6"), &forms::ClickableLabel::clicked, this,
            [this] { this->game.AboutLabel6Click(); });
    connect(controls.get<QPushButton>("Button1"), &QPushButton::clicked, this, &TAboutForm::accept);
}
