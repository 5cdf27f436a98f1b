#include "Help.h"

#include "designed_controls.h"

#include "window_designs.h"

#include <QPushButton>

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* mainWindow) : forms::DesignedDialog(mainWindow, layout::kHelpForm)
{
    const forms::DesignedControls controls = forms::buildControls(this, layout::kHelpForm, true);
    connect(controls.get<QPushButton>("Button1"), &QPushButton::clicked, this, &THelpForm::accept);
}
