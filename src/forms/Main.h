// The main window: the player's cash, popularity and day, the 13 price fields, the menu and
// buttons that open the dialogs, and the three timers that drive the game.
#pragma once

#include <QMainWindow>

#include <array>
#include <string>

#include "assortment.h"
#include "designed_controls.h"
#include "window_timers.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kuflomat {
class Game;
}
namespace toolkit {
class Gauge;
}

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(kuflomat::Game& game);

    // Shows the state the game holds. What has not changed since the last refresh costs a
    // comparison and is not written again.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenu();
    void createShortcuts();

    kuflomat::Game& game;

    forms::GameCaption lKasa;
    forms::GameCaption lDnie;
    toolkit::Gauge* fame = nullptr;
    std::array<QLineEdit*, kuflomat::kBeerCount> edits{};  // Edit1..Edit13
    std::array<std::string, kuflomat::kBeerCount> shownPrices;  // the texts the fields hold
    QLabel* Image1 = nullptr;
    QPushButton* Button4 = nullptr;

    forms::WindowTimers timers;  // Timer1..Timer3
};

extern TMainForm* MainForm;
