// The main window: the player's cash, popularity and day, the 13 price fields, the menu and
// buttons that open the dialogs, and the three timers that drive the game.
#pragma once

#include <QMainWindow>

#include <functional>
#include <string_view>

#include "bound_controls.h"
#include "window_timers.h"

namespace kuflomat {
class Game;
}

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(kuflomat::Game& game);

    // Shows the state the game holds. What has not changed since the last refresh costs a
    // comparison and is not written again.
    void refresh();

    // What shows the front end's own windows that an entry names ("Wykres", "NajlepszeWyniki").
    void setShowOwnWindow(std::function<void(std::string_view)> show) { showOwnWindow = std::move(show); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenu();
    // After a control's game action: the dialog it opens, if any.
    void actionDone(const layout::Binding& binding);

    kuflomat::Game& game;
    forms::WindowTimers timers;  // Timer1..Timer3
    forms::BoundControls bound;
    std::function<void(std::string_view)>
        showOwnWindow;  // the captions, the gauge, Edit1..Edit13, the buttons and the menu
};
