// The door between the game and whatever shows it: a real window system or a scripted test.
#pragma once

#include "game_record.h"

#include <cstdint>
#include <string>

namespace kuflomat {

enum class Icon { Information, Warning, Stop };

class Host {
public:
    virtual ~Host() = default;

    // Shows a message box with an OK button and no owner window, and returns once it is closed.
    // Meanwhile every other handler of the game may run, nested.
    virtual void showMessage(const std::string& text, const std::string& caption, Icon icon) = 0;
    // The system's default sound.
    virtual void beep() = 0;
    // Asks the application to end once control is back in its main event loop.
    virtual void requestEnd() = 0;
    // Closes the main window; the window's close handler then makes the end request.
    virtual void closeMainWindow() = 0;
    // Asks the system to open a web address in the default browser; the result is not examined.
    virtual void openUrl(const std::string& url) = 0;
    // The calendar time in whole seconds.
    virtual std::int64_t clockSeconds() = 0;
    // Game state visible on screen may have changed: refresh what is shown.
    virtual void stateChanged() {}
    // Whether running out of memory inside a handler is reported in a box like any other failure,
    // as the game does, or goes on to whoever runs the game: a test runner, whose verdict would
    // mean nothing after it.
    virtual bool reportsOutOfMemory() const { return true; }
    // The game's verdict, once, before its box opens: the front end keeps it among the best games.
    virtual void recordResult(const GameResult&) {}
};

}  // namespace kuflomat
