#include "scripted_host.h"

#include "game.h"

namespace scenario {

void ScriptedHost::showMessage(const std::string& text, const std::string& caption, kuflomat::Icon icon)
{
    ++boxes;
    lastBox = text;
    if (boxHandler_)
        boxHandler_(Box{text, caption, icon});
}

void ScriptedHost::closeMainWindow()
{
    mainClosed = true;
    // Closing the main window runs its close handler, which asks the application to end.
    if (game_ != nullptr)
        game_->FormClose();
}

std::int32_t QueuedDraw::draw(std::int64_t clockSecond)
{
    if (queued_.empty())
        return clockDraw_.draw(clockSecond);
    const std::int32_t r = queued_.front();
    queued_.pop_front();
    return r;
}

}  // namespace scenario
