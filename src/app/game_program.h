// The program once its application exists: the game's settings of the application, the eight
// windows over one game, the event loop until the end request, the default exception report.
#pragma once

#include <functional>

namespace kuflomat {
class Game;
}
namespace toolkit {
class Application;
}

// Runs the game and returns the program's exit code, 0 however the game ended. `prepare`, for
// tests, changes the game once its windows exist and before the event loop runs.
int runGame(toolkit::Application& app, const std::function<void(kuflomat::Game&)>& prepare = {});
