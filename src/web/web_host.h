// The game's door to the page: boxes run the module's own loop nested, sounds and the web address
// go to the page, and every change of the game's state is shown there before the page draws.
#pragma once

#include "event_loop.h"
#include "host.h"

#include <optional>
#include <string_view>

namespace kuflomat {
class Game;
}

namespace web {

class PageWindows;

class WebHost : public kuflomat::Host {
public:
    WebHost(EventLoop& loop, PageWindows& windows) : loop_(loop), windows_(windows) {}

    void showMessage(const std::string& text, const std::string& caption, kuflomat::Icon icon) override;
    void beep() override;
    void requestEnd() override;
    void closeMainWindow() override;
    void openUrl(const std::string& url) override;
    std::int64_t clockSeconds() override;
    void stateChanged() override;
    // Keeps the result in the page's storage and shows it on the end screen.
    void recordResult(const kuflomat::GameResult& result) override;

    // The game whose course the end screen and "Wykres" draw.
    void watch(const kuflomat::Game& game) { game_ = &game; }
    // "Wykres" (then kept up to date each day) or "NajlepszeWyniki".
    void showOwnWindow(std::string_view window);

private:
    // `open`: the player asked for the window; otherwise only its figures are brought up to date.
    void sendCourse(bool open);

    const kuflomat::Game* game_ = nullptr;
    std::optional<kuflomat::GameResult> thisGame_;
    bool courseShown_ = false;
    std::size_t courseDaysSent_ = 0;
    int courseLastDaySent_ = 0;
    EventLoop& loop_;
    PageWindows& windows_;
    int lastBoxId_ = 0;
};

}  // namespace web
