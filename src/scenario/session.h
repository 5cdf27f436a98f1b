// Everything one scenario file plays with: a fresh game, its scripted host and the virtual time.
#pragma once

#include "game.h"
#include "scripted_host.h"
#include "virtual_time.h"

#include <set>

namespace scenario {

enum class Window { Main, Reklama, Opcje, About, Help, Przeciwnik, Tips, Lokal };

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
