#include "session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace startup {
namespace {

// A value in a D-Bus address: bytes outside the plain set are written as %XX.
std::string escapedAddressValue(const std::string& value)
{
    std::string escaped;
    for (const unsigned char c : value) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
                           c == '_' || c == '/' || c == '.' || c == '\\' || c == '*';
        if (plain) {
            escaped += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", c);
            escaped += hex;
        }
    }
    return escaped;
}

}  // namespace

void useOnlyTheDesktopsSessionBus()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0')
        return;  // the session says where its bus is

    // The per-user bus of a systemd session, found the way the D-Bus library looks for it when no
    // address is set: a socket of this user in $XDG_RUNTIME_DIR.
    if (const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR"); runtimeDir != nullptr && *runtimeDir != '\0') {
        const std::string socket = std::string(runtimeDir) + "/bus";
        struct stat info {};
        if (stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == getuid()) {
            setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + escapedAddressValue(socket)).c_str(), 1);
            return;
        }
    }

    // No bus is reachable. Any address stops the library from starting one ("autolaunch:" is only
    // its fallback when none is given); this one names no transport, so connecting simply fails
    // and Qt carries on without the bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace startup
