#include "Przeciwnik.h"

#include "window_designs.h"

TPrzeciwnikForm::TPrzeciwnikForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kPrzeciwnikForm, &game), timers(this, layout::kPrzeciwnikForm.name, game)
{
}
