// Start-up: the command line, then the application and the game.
#include "command_line.h"
#include "game_program.h"
#include "session_bus.h"

#include "application.h"

#include <optional>

int main(int argc, char** argv)
{
    // A value here, even 0, ends the program before any application object exists; only an empty
    // optional lets start-up go on, so the test is for presence, not for a nonzero code.
    if (const std::optional<int> exitCode = startup::answerCommandLine(argc, argv))
        return *exitCode;
    startup::useOnlyTheDesktopsSessionBus();
    startup::endCleanlyWhenThePlatformFails();
    toolkit::Application app(argc, argv);
    if (const std::optional<int> exitCode = startup::rejectUnknownArguments(argc, argv))
        return *exitCode;
    const int exitCode = runGame(app);
    toolkit::endBeforeTheWaylandTeardown(exitCode);
    return exitCode;
}
