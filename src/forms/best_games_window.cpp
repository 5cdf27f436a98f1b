/*
 * Shows the best games in a table, with a notice above it and a line about the current game below.
 * The constructor builds the empty controls once; showList then fills them from a
 * BestGamesFile::Reading and may be called again with a newer one, since it resets the notice, the
 * rows and the bottom line each time. The current game's place is worked out first, because the
 * bold row, the selection and the bottom line all depend on it.
 */
#include "best_games_window.h"

#include "catalogue.h"

#include "best_games_text.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kColumns = 6;
}

BestGamesWindow::BestGamesWindow(QWidget* mainWindow)
    : QDialog(mainWindow), notice(new QLabel(this)), table(new QTableWidget(this)), thisGamePlace(new QLabel(this))
{
    setObjectName(QStringLiteral("NajlepszeWyniki"));
    setWindowTitle(i18n::translated("Najlepsze wyniki"));
    // Closing this window, or leaving it open last, does not decide when the program quits.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);

    notice->setObjectName(QStringLiteral("NajlepszeWynikiUwaga"));
    notice->setWordWrap(true);
    notice->hide();
    table->setObjectName(QStringLiteral("NajlepszeWynikiTabela"));
    table->setAccessibleName(i18n::translated("Dziesięć najlepszych gier"));
    table->setColumnCount(kColumns);
    table->setHorizontalHeaderLabels({i18n::translated("Miejsce"), i18n::translated("Koniec gry"),
                                      i18n::translated("Wynik"), i18n::translated("Dzień"), i18n::translated("Kasa"),
                                      i18n::translated("Kasa Drabuła")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab moves on to the next control instead of stepping through the cells.
    table->setTabKeyNavigation(false);
    thisGamePlace->setObjectName(QStringLiteral("NajlepszeWynikiTaGra"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addWidget(table);
    layout->addWidget(thisGamePlace);
    resize(780, 440);
}

void BestGamesWindow::showList(const BestGamesFile::Reading& reading,
                               const std::optional<kuflomat::GameResult>& thisGame)
{
    notice->setText(reading.notice);
    notice->setVisible(!reading.notice.isEmpty());

    const std::vector<kuflomat::GameResult>& games = reading.list.games();
    // The game is looked for in the list itself first, so its place is right for the list being
    // shown. The place given by the reading is used only when no equal result is found, and not at
    // all without a current game.
    std::optional<std::size_t> marked;
    if (thisGame)
        if (const auto found = std::find(games.begin(), games.end(), *thisGame); found != games.end())
            marked = static_cast<std::size_t>(found - games.begin());
    if (thisGame && !marked)
        marked = reading.place;

    const std::size_t shown = std::min(games.size(), kuflomat::kBestGamesShown);
    table->setRowCount(static_cast<int>(shown));
    for (std::size_t i = 0; i < shown; ++i) {
        const kuflomat::GameResult& game = games[i];
        // An empty marked equals no index, so no row is marked then. Indices count from 0 and
        // places from 1: a marked of 2 gives the third row, "3. (ta gra)".
        const bool isThisGame = marked == i;
        const QString cells[kColumns] = {
            isThisGame ? i18n::translated("%1. (ta gra)").arg(i + 1) : QStringLiteral("%1.").arg(i + 1),
            best_games_text::endedAt(game.endedAt),
            best_games_text::outcome(game.outcome),
            QString::number(game.day),
            best_games_text::money(game.cash),
            best_games_text::money(game.rivalCash),
        };
        for (int column = 0; column < kColumns; ++column) {
            // The table takes ownership of the item and deletes the one it replaces, so filling it
            // again leaks nothing.
            auto* item = new QTableWidgetItem(cells[column]);
            // The place and columns 3 to 5, the day and both amounts, are figures and line up on
            // the right.
            if (column == 0 || column >= 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QFont font = item->font();
            font.setBold(isThisGame);
            item->setFont(font);
            table->setItem(static_cast<int>(i), column, item);
        }
    }
    table->resizeColumnsToContents();
    // A game can be kept in the list yet stand below the shown rows. It then has no row to select,
    // but the line below still tells its place: a marked of 14 reads as place 15.
    if (marked && *marked < shown)
        table->selectRow(static_cast<int>(*marked));

    // Without a current game the line speaks only when the list is empty; otherwise its text is
    // empty and the label is hidden.
    if (!thisGame)
        thisGamePlace->setText(games.empty() ? i18n::translated("Nie zapisano jeszcze żadnej gry.") : QString());
    else if (!marked)
        thisGamePlace->setText(i18n::translated("Ta gra nie zmieściła się wśród zachowanych wyników."));
    else
        thisGamePlace->setText(i18n::translated("Ta gra: miejsce %1.").arg(*marked + 1));
    thisGamePlace->setVisible(!thisGamePlace->text().isEmpty());
}
