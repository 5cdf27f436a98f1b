#include "web_host.h"

#include "best_games_storage.h"
#include "page_windows.h"

#include "game.h"

namespace web {

void WebHost::showMessage(const std::string& text, const std::string& caption, kuflomat::Icon icon)
{
    // Once the end has been requested a box closes at once, as every loop then returns.
    if (loop_.ended())
        return;
    const int id = ++lastBoxId_;
    windows_.flush();  // the box opens over a page that shows every change made so far
    pageAddBox(id, text, caption, static_cast<int>(icon));
    loop_.runBox(id);
}

void WebHost::beep()
{
    pageBeep();
}

void WebHost::requestEnd()
{
    loop_.requestEnd();
}

void WebHost::closeMainWindow()
{
    windows_.closeMainWindow();
}

void WebHost::openUrl(const std::string& url)
{
    pageOpenUrl(url);
}

std::int64_t WebHost::clockSeconds()
{
    return calendarSeconds();
}

void WebHost::recordResult(const kuflomat::GameResult& result)
{
    thisGame_ = result;
    const KeptResult kept = keepInStorage(result, calendarSeconds());
    static const std::vector<kuflomat::DayRecord> kNoCourse;
    pageShowResult(resultJson(result, kept, game_ ? game_->course.days() : kNoCourse));
}

void WebHost::stateChanged()
{
    windows_.stateChanged();
    if (courseShown_)
        sendCourse(false);
}

void WebHost::showOwnWindow(std::string_view window)
{
    if (window == "Wykres") {
        courseShown_ = true;
        sendCourse(true);
    } else if (window == "NajlepszeWyniki") {
        pageShowOwnWindow("NajlepszeWyniki", bestGamesJson(readStorage(calendarSeconds()), thisGame_));
    }
}

void WebHost::sendCourse(bool open)
{
    if (game_ == nullptr)
        return;
    // Sent again only when a day has closed.
    const std::vector<kuflomat::DayRecord>& days = game_->course.days();
    if (!open && days.size() == courseDaysSent_ && days.back().day == courseLastDaySent_)
        return;
    pageShowOwnWindow("Wykres",
                      std::string("{\"open\":") + (open ? "true" : "false") + ",\"days\":" + courseJson(days) + "}");
    courseDaysSent_ = days.size();
    courseLastDaySent_ = days.empty() ? 0 : days.back().day;
}

}  // namespace web
