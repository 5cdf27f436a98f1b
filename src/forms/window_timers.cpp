/*
 * Picks one window's rows from the game's timer table and keeps each beside its timer, so that
 * follow can ask the row for its interval.
 */
#include "window_timers.h"

#include "timer.h"

#include <QString>

namespace forms {

void WindowTimers::start(QObject* window, std::string_view windowName, kuflomat::Game& game)
{
    for (const kuflomat::GameTimer& row : kuflomat::kTimers) {
        if (row.window != windowName)
            continue;
        // The window owns the timer, while the callback refers to the game, which must outlive it.
        auto* timer = new toolkit::ReentrantTimer(
            row.startMs, [&game, id = row.id] { kuflomat::tick(game, id); }, window);
        timer->setObjectName(QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
        timers.emplace_back(&row, timer);
    }
}

void WindowTimers::follow(const kuflomat::Game& game)
{
    // The interval is the game's to set; the timer only follows it.
    for (const auto& [row, timer] : timers)
        if (row->setting)
            timer->setInterval(row->setting(game));
}

}  // namespace forms
