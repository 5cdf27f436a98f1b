// What the program answers before it opens any window: its own options, an argument it does not
// know, and the lack of a display.
#pragma once

#include <optional>

namespace startup {

// Reads the whole command line before Qt sees it: answers --help and --version, rejects an argument
// that is neither the game's nor Qt's (one line pointing to --help, status 2, display or not), and
// reports a start without a graphical display (status 1). Returns the exit code when the program
// must end here, nothing when the game may start. Qt's own options (-platform, -display, -style,
// ...) are left for Qt.
std::optional<int> answerCommandLine(int argc, const char* const* argv);

// Call before the application object exists. Where Qt then cannot start its platform (a display
// that does not answer, an unknown -platform), the program ends with one line of its own and
// status 1 after Qt's warnings, instead of Qt's abort.
void endCleanlyWhenThePlatformFails();

// Call once the application object has taken Qt's own options out of argv: whatever is left the
// game does not know (an option of the list above that this Qt does not take). Prints the same
// line as answerCommandLine and returns status 2 for the first such argument, nothing when none is
// left.
std::optional<int> rejectUnknownArguments(int argc, const char* const* argv);

}  // namespace startup
