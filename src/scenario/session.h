// Everything one scenario file plays with: a fresh game, its scripted host and the virtual time.
#pragma once

#include "game.h"
#include "scripted_host.h"
#include "virtual_time.h"
#include "window_designs.h"

#include <set>

namespace scenario {

// A window is its design, one of layout::kWindows.
using Window = const layout::Window*;

struct Session {
    VirtualTime time;
    ScriptedHost host{time};
    QueuedDraw dice;
    kuflomat::Game game{host, dice};
    std::set<Window> shownDialogs;  // the main window's own state is host.mainClosed
    bool autoOk = false;

    Session()
    {
        host.attach(game);
        game.setDecimalSeparator(",");  // the Polish locale, until the script says otherwise
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

}  // namespace scenario
