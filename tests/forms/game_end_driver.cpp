// The whole program, run end to end, brought to the verdict day so that the next day tick wins
// or loses the game:  game_end_driver won|lost
// It closes each message box as a player would and exits with the program's own exit code once
// the game has ended with the expected box, or with 3 when another ending came.
#include "game_program.h"

#include "application.h"
#include "game.h"
#include "messages.h"
#include "money_set_up.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool win = argc > 1 && std::strcmp(argv[1], "won") == 0;
    toolkit::Application app(argc, argv);

    QStringList seen;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                seen << box->text();
                box->accept();
            }
    });
    player.start(50);

    const int exitCode = runGame(app, [win](kuflomat::Game& game) {
        game.main.day = 364;  // the next day tick is the verdict's
        if (win)
            kuflomat::setUpMoney(game.main.cash, 5000);
        else
            kuflomat::setUpMoney(game.przeciwnik.rivalCash, 5000);
    });

    const QString expected = QString::fromUtf8(win ? kuflomat::kGameWonText : kuflomat::kGameOverText);
    if (!seen.contains(expected)) {
        std::fprintf(stderr, "the game ended without the box \"%s\"; seen: %s\n", qPrintable(expected),
                     qPrintable(seen.join(" | ")));
        return 3;
    }
    return exitCode;
}
