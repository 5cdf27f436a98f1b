// The desktop's session bus, used where there is one and never started by the game.
#pragma once

namespace startup {

// Call before the application object exists. Qt talks to the session bus (screen readers, the
// desktop's menus); with no bus address in the environment, the D-Bus library would start a bus of
// its own for the X display (dbus-launch --autolaunch), which outlives the game and writes
// ~/.dbus/. The game needs no bus of its own: where the desktop runs one, it is used; where none
// is reachable, the game goes without.
void useOnlyTheDesktopsSessionBus();

}  // namespace startup
