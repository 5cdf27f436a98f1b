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
    const KeptResult kept = keepInStorage(result, calendarSeconds());
    static const std::vector<kuflomat::DayRecord> kNoCourse;
    pageShowResult(resultJson(result, kept, game_ ? game_->course.days() : kNoCourse));
}

void WebHost::stateChanged()
{
    windows_.stateChanged();
}

}  // namespace web
