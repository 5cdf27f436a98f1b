// The options dialog's OK: the game speed and the picture switch.
#include "game.h"

#include "constants.h"

#include <algorithm>

namespace kuflomat {

void Game::setTrackPosition(int position)
{
    opcje.trackPosition = std::clamp(position, kTrackMin, kTrackMax);
}

void Game::OpcjeButton1Click()
{
    handlerEntry([&] {
        // The window's timer restarts its wait only when this differs from its interval.
        main.timer2Interval = kLifeEventIntervals[opcje.trackPosition - kTrackMin];
        main.image1Visible = opcje.showPicture;
        // The window closes the dialog.
    });
}

}  // namespace kuflomat
