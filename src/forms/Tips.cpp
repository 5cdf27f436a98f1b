/*
 * Hands the kTipsForm design and the game to DesignedDialog, adding nothing.
 */
#include "Tips.h"

#include "window_designs.h"

TTipsForm::TTipsForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kTipsForm, &game)
{
}
