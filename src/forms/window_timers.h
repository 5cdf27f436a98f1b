// The game's timers that one window owns, made from the game's timer list: each is named as the
// game names it, starts counting at once, and goes with its window.
#pragma once

#include "game_timers.h"

#include <string_view>
#include <utility>
#include <vector>

class QObject;

namespace toolkit {
class ReentrantTimer;
}

namespace forms {

class WindowTimers {
public:
    WindowTimers() = default;
    WindowTimers(QObject* window, std::string_view windowName, kuflomat::Game& game)
    {
        start(window, windowName, game);
    }

    // Creates and starts the window's timers.
    void start(QObject* window, std::string_view windowName, kuflomat::Game& game);

    // Each timer takes the interval the game's settings ask for now; an unchanged one is left alone.
    void follow(const kuflomat::Game& game);

private:
    std::vector<std::pair<const kuflomat::GameTimer*, toolkit::ReentrantTimer*>> timers;
};

}  // namespace forms
