#include "Help.h"

#include "designed_controls.h"

#include "window_designs.h"

#include <QPushButton>

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* mainWindow) : forms::DesignedDialog(mainWindow, layout::kHelpForm) {}

void THelpForm::bindControls(const forms::DesignedControls& controls)
{
    connect(controls.get<QPushButton>("Button1"), &QPushButton::clicked, this, &THelpForm::accept);
}
