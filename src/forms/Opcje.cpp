/*
 * Hands the kOpcjeForm design and the game to DesignedDialog, adding nothing.
 */
#include "Opcje.h"

#include "window_designs.h"

TOpcjeForm::TOpcjeForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kOpcjeForm, &game)
{
}
