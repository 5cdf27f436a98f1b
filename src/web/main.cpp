// The browser edition's start-up: the game, its host and windows, and the module's own event
// loop, which runs until the end of the application.
#include "event_loop.h"
#include "page_bridge.h"
#include "page_windows.h"
#include "timers.h"
#include "web_host.h"
#include "window_layout.h"

#include "chance.h"
#include "game.h"

int main()
{
    web::GameTimers timers(web::nowMs(), web::tempo());
    web::PageWindows windows(timers);
    web::EventLoop loop(windows, timers);
    web::WebHost host(loop, windows);
    kuflomat::SeededDraw dice;
    kuflomat::Game game(host, dice);
    host.watch(game);
    windows.onOwnWindow([&host](std::string_view window) { host.showOwnWindow(window); });
    windows.attach(game, loop);

    web::pageStart(web::kWindowLayoutJson);
    windows.flush();
    // Asked once the windows are made and the page has had a turn, by when the page's timer worker
    // has found it off the page's thread; the prices are read again with it, and whatever it
    // changes is shown.
    web::waitForPage(0);
    game.setDecimalSeparator(web::decimalSeparator());
    windows.stateChanged();
    windows.flush();
    loop.runMain();
    web::pageGameEnded();
    return 0;
}
