// The game's four timers, the one list every front end starts its clock from: the window that owns
// each and its name there, its first interval, the handler its tick runs, and the setting that
// changes its interval.
#pragma once

#include "constants.h"
#include "game.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace kuflomat {

// In the order in which timers due at the same moment fire.
enum class TimerId { Timer1, Timer2, Timer3, PrzeciwnikTimer1 };

struct GameTimer {
    TimerId id;
    std::string_view window;  // the design's window
    std::string_view name;    // the timer's name in that window
    int startMs;
    void (Game::*handler)();
    // The interval the game's settings ask for now; nullptr: the start interval, always.
    int (*setting)(const Game&) = nullptr;
};

inline constexpr std::array<GameTimer, 4> kTimers = {{
    {TimerId::Timer1, "MainForm", "Timer1", kDayTickMs, &Game::Timer1Timer},
    // The options dialog's speed sets this one.
    {TimerId::Timer2, "MainForm", "Timer2", kLifeEventStartMs, &Game::Timer2Timer,
     [](const Game& game) { return game.main.timer2Interval; }},
    {TimerId::Timer3, "MainForm", "Timer3", kAttackTickMs, &Game::Timer3Timer},
    // The rival earns from the creation of his window on, shown or not.
    {TimerId::PrzeciwnikTimer1, "PrzeciwnikForm", "Timer1", kRivalTickMs, &Game::PrzeciwnikTimer1Timer},
}};
inline constexpr int kTimerCount = static_cast<int>(kTimers.size());
static_assert(
    [] {
        for (int i = 0; i < kTimerCount; ++i)
            if (static_cast<int>(kTimers[i].id) != i)
                return false;
        return true;
    }(),
    "the timers stand in the order of their ids");

constexpr const GameTimer& gameTimer(TimerId id)
{
    return kTimers[static_cast<std::size_t>(id)];
}

// The timer's tick: its handler, with the handler's own guard.
inline void tick(Game& game, TimerId id)
{
    (game.*gameTimer(id).handler)();
}

}  // namespace kuflomat
