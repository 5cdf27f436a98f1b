// The eight windows of one game.
#pragma once

#include <memory>

class TMainForm;
namespace kuflomat { class Game; }

// Creates the windows in the program's order (main window, advertising, options, About, help,
// rival, tricks, premises), each bound to its global instance. The dialogs belong to the main
// window and go with it.
std::unique_ptr<TMainForm> createWindows(kuflomat::Game& game);

// Unbinds the global instances, before the windows go.
void forgetWindows();
