#include "session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace startup {

void useOnlyTheDesktopsSessionBus()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0')
        return;  // the session says where its bus is

    // The per-user bus of a systemd session, where the D-Bus library looks when no address is set.
    if (const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR"); runtimeDir != nullptr && *runtimeDir != '\0') {
        const std::string socket = std::string(runtimeDir) + "/bus";
        struct stat info {};
        if (stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) {
            setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket).c_str(), 1);
            return;
        }
    }

    // No bus is reachable. Any address stops the library from starting one ("autolaunch:" is only
    // its fallback when none is given); this one names no transport, so connecting simply fails
    // and Qt carries on without the bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace startup
