// Start-up: the application, then the game.
#include "game_program.h"

#include "application.h"

int main(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    return runGame(app);
}
