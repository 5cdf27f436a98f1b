/*
 * Hands the kReklamaForm design and the game to DesignedDialog, adding nothing.
 */
#include "Reklama.h"

#include "window_designs.h"

TReklamaForm::TReklamaForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kReklamaForm, &game)
{
}
