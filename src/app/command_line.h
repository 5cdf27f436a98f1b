// What the program answers before it opens any window: its own options and the lack of a display.
#pragma once

#include <optional>

namespace startup {

// Handles --help and --version, and the start without a graphical display: prints what is due and
// returns the exit code when the program must end here, nothing when the game may start. Every
// other argument is left for Qt (-platform, -display, -style, ...).
std::optional<int> answerCommandLine(int argc, const char* const* argv);

// Call before the application object exists. Where Qt then cannot start its platform (a display
// that does not answer, an unknown -platform), the program ends with one line of its own and
// status 1 after Qt's warnings, instead of Qt's abort.
void endCleanlyWhenThePlatformFails();

// Call once the application object has taken Qt's own options out of argv: whatever is left the
// game does not know. Prints one line with the way to --help and returns status 2 for the first
// such argument, nothing when none is left.
std::optional<int> rejectUnknownArguments(int argc, const char* const* argv);

}  // namespace startup
