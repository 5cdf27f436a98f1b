// The eight windows of one game.
#pragma once

#include <memory>

class TMainForm;
class WindowHost;
namespace kuflomat {
class Game;
}

// Creates the windows in the program's order (main window, advertising, options, About, help,
// rival, tricks, premises) and hands them to `host`, which shows the game's changes in them. The
// dialogs belong to the main window and go with it.
std::unique_ptr<TMainForm> createWindows(kuflomat::Game& game, WindowHost& host);
