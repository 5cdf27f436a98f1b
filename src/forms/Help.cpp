#include "Help.h"

#include "window_designs.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* mainWindow) : forms::DesignedDialog(mainWindow, layout::kHelpForm) {}
