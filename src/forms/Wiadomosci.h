// "Wiadomości": every box the game has shown, newest first, with its day, caption and whole text.
// It neither blocks nor pauses anything, follows the game while open, and a new game empties it.
#pragma once

#include <QWidget>

#include <cstddef>

class QListWidget;
namespace kuflomat {
class Game;
}

class TWiadomosciForm : public QWidget {
    Q_OBJECT
public:
    TWiadomosciForm();

    // The game whose boxes it lists; a new one empties the list.
    void follow(const kuflomat::Game& game);
    // Adds what the game has shown since the last look. Costs a comparison when nothing has.
    void refresh();
    // Shows the window beside `mainWindow` the first time, brings it forward after.
    void open(const QWidget* mainWindow);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill();

    const kuflomat::Game* game = nullptr;
    QListWidget* list;
    std::size_t listed = 0;  // the game's count of boxes shown when the list last looked
    bool placed = false;
};
