/*
 * Builds the dialog from its design and passes the game along.
 */
#include "About.h"

#include "window_designs.h"

TAboutForm::TAboutForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kAboutForm, &game)
{
}
