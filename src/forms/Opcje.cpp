#include "Opcje.h"

#include "window_designs.h"

TOpcjeForm* OpcjeForm = nullptr;

TOpcjeForm::TOpcjeForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kOpcjeForm, &game)
{
}
