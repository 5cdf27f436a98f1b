#include "About.h"

#include "window_designs.h"

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kAboutForm, &game)
{
}
