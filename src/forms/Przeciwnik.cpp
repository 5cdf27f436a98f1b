/*
 * Hands the kPrzeciwnikForm design and the game to DesignedDialog, and adds window timers that
 * followGame points at the game.
 */
#include "Przeciwnik.h"

#include "window_designs.h"

TPrzeciwnikForm::TPrzeciwnikForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kPrzeciwnikForm, &game),
      game(game),
      timers(this, layout::kPrzeciwnikForm.name, game)
{
}

void TPrzeciwnikForm::followGame()
{
    timers.follow(game);
}
