// The eight windows as the module keeps them: which are shown, which take input (a dialog blocks
// the main window and the other dialogs, never the boxes), what each control of theirs does in
// the game and the state they show (both from the binding list), sent to the page before it draws.
#pragma once

#include "event_loop.h"

#include "bindings.h"
#include "spoken_news.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kuflomat {
class Game;
}

namespace web {

class PageWindows final {
public:
    explicit PageWindows(GameTimers& timers) : timers_(timers) {}
    void attach(kuflomat::Game& game, EventLoop& loop);

    void pageEvent(const PageEvent& event);
    void tick(TimerId timer);

    // The game's state may have changed: its timer takes a changed interval at once, the page
    // gets the rest before it next draws.
    void stateChanged();
    // Sends the state to the page if anything may have changed since the last time.
    void flush();
    // The main window closes: it is hidden, and its close handler makes the end request.
    void closeMainWindow();
    // What shows the page's own windows that a menu entry names ("Wykres", "NajlepszeWyniki").
    void onOwnWindow(std::function<void(std::string_view)> show) { showOwnWindow_ = std::move(show); }

private:
    bool takesInput(const std::string& window) const;
    void showDialog(std::string_view window);
    void hideDialog();
    // Runs the control's binding: its game action, then the dialog it shows or closes.
    void controlEvent(const PageEvent& event);
    // What an entry does to the sitting: the pause, a new game, the list of messages.
    void sittingEvent(layout::Sitting sitting);
    // The boxes the game has shown since the page last heard of them.
    void sendMessages();
    // A control that shows no enabled state is enabled.
    bool enabled(const std::string& window, const std::string& control) const;

    GameTimers& timers_;
    kuflomat::Game* game_ = nullptr;
    EventLoop* loop_ = nullptr;
    bool mainShown_ = true;
    std::string dialog_;  // the dialog shown modally, if any
    bool dirty_ = true;
    std::function<void(std::string_view)> showOwnWindow_;
    std::size_t messagesSent_ = 0;  // the game's count of boxes shown when the page last heard
    layout::TricksNews tricksNews_;
};

}  // namespace web
