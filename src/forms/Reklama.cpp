#include "Reklama.h"

#include "window_designs.h"

TReklamaForm* ReklamaForm = nullptr;

TReklamaForm::TReklamaForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kReklamaForm, &game)
{
}
