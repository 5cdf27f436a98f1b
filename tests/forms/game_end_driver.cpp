// The whole program, run end to end, brought to the verdict day so that the next day tick wins
// or loses the game:  game_end_driver won|lost
// It closes each message box as a player would and exits with the program's own exit code once
// the game has ended with the expected box and its result is in a best-games file of its own, or
// with 3 when another ending came.
#include "best_games_file.h"
#include "game_program.h"

#include "application.h"
#include "game.h"
#include "messages.h"
#include "money_set_up.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool win = argc > 1 && std::strcmp(argv[1], "won") == 0;
    // The results go to a folder of the test's, never the player's.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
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
    const std::vector<kuflomat::GameResult> kept = BestGamesFile().read().list.games();
    const kuflomat::Outcome outcome = win ? kuflomat::Outcome::WonVerdict : kuflomat::Outcome::LostVerdict;
    if (kept.size() != 1 || kept[0].outcome != outcome || kept[0].day != 365) {
        std::fprintf(stderr, "the result was not kept in %s\n", qPrintable(BestGamesFile().path()));
        return 3;
    }
    return exitCode;
}
