/*
 * Builds the dialog from its design alone, without a game.
 */
#include "Help.h"

#include "window_designs.h"

THelpForm::THelpForm(QWidget* mainWindow) : forms::DesignedDialog(mainWindow, layout::kHelpForm) {}
