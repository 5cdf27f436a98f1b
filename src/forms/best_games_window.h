// "Najlepsze wyniki": the ten best games, this game's place marked, and one line when the list
// could not be read or written.
#pragma once

#include "best_games_file.h"

#include <QDialog>

#include <optional>

class QLabel;
class QTableWidget;

// A dialog that holds nothing up: announced as a window of its own, closed by Escape.
class BestGamesWindow : public QDialog {
public:
    explicit BestGamesWindow(QWidget* mainWindow);

    // The list to show; `thisGame` is marked where it stands.
    void showList(const BestGamesFile::Reading& reading, const std::optional<kuflomat::GameResult>& thisGame);

private:
    QLabel* notice;
    QTableWidget* table;
    QLabel* thisGamePlace;
};
