// The main window: the player's cash, popularity and day, the 13 price fields, the menu and
// buttons that open the dialogs, and the three timers that drive the game.
#pragma once

#include <QMainWindow>

#include <functional>
#include <string_view>

#include "bound_controls.h"
#include "spoken_news.h"
#include "window_timers.h"

namespace kuflomat {
class Game;
}

class QAction;
namespace forms {
class PauseMark;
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

    // Holds every timer of the game still, or lets them go on; the window shows which, and a
    // screen reader hears it.
    void setPaused(bool paused);

signals:
    // "Nowa gra": the program asks, and replaces the game.
    void newGameAsked();
    // "Wiadomości": the list of the game's boxes.
    void messagesAsked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenu();
    // After a control's game action: the dialog it opens, if any.
    void actionDone(const layout::Binding& binding);
    // The entries that act on the sitting rather than on the game's rules.
    void bindSittingEntry(QAction* action, layout::Sitting sitting);
    void createPauseMark();
    void showPause(bool paused);

    kuflomat::Game& game;
    forms::WindowTimers timers;  // Timer1..Timer3
    layout::TricksNews tricksNews;
    forms::BoundControls bound;  // the captions, the gauge, Edit1..Edit13, the buttons and the menu
    std::function<void(std::string_view)> showOwnWindow;
    QAction* pauseEntry = nullptr;
    forms::PauseMark* pauseMark = nullptr;
};
