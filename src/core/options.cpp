// The options dialog's OK: the game speed and the picture switch.
#include "game.h"

#include "constants.h"

#include <algorithm>

namespace kuflomat {

void Game::OpcjeButton1Click()
{
    handlerEntry([&] {
        const int position = std::clamp(opcje.trackPosition, kTrackMin, kTrackMax);
        // 1. The window's timer restarts its wait only when this differs from its interval.
        main.timer2Interval = kLifeEventIntervals[position - kTrackMin];
        // 2.
        main.image1Visible = opcje.showPicture;
        // 3. The window closes the dialog.
    });
}

}  // namespace kuflomat
