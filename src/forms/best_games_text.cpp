/*
 * Turns game results into text for the player. The small functions format one value each, an
 * outcome, an end time or an amount, and terminalTable combines them into padded columns for a
 * terminal, so both places show a value in the same form.
 */
#include "best_games_text.h"

#include "catalogue.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace best_games_text {

QString outcome(kuflomat::Outcome outcome)
{
    return i18n::translated(kuflomat::outcomeText(outcome));
}

QString endedAt(std::int64_t secondsSince1970)
{
    return QDateTime::fromSecsSinceEpoch(secondsSince1970).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString money(float amount)
{
    return QLocale().toString(static_cast<double>(amount), 'f', 2) + QStringLiteral(" zł");
}

QString terminalTable(const kuflomat::BestGames& list, const std::optional<kuflomat::GameResult>& marked)
{
    const std::vector<kuflomat::GameResult>& games = list.games();
    if (games.empty())
        return i18n::translated("Nie zapisano jeszcze żadnej gry.") + QLatin1Char('\n');
    // Each title as wide as its column, so that any language's titles stand over their figures.
    QString text = QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                       .arg(i18n::translated("Miejsce"), -7)
                       .arg(i18n::translated("Koniec gry"), -16)
                       .arg(i18n::translated("Dzień"), 5)
                       .arg(i18n::translated("Kasa"), 16)
                       .arg(i18n::translated("Kasa Drabuła"), 16)
                       .arg(i18n::translated("Wynik"));
    // The list may hold more games than are shown; the rest are left out here.
    const std::size_t shown = std::min(games.size(), kuflomat::kBestGamesShown);
    for (std::size_t i = 0; i < shown; ++i) {
        const kuflomat::GameResult& game = games[i];
        // A negative width pads on the right, a positive one on the left. The place takes 6
        // characters and its full stop one more, which matches the 7 of its title; change a width
        // here and in the heading together. The flag is found by comparing whole results, so it
        // needs no position.
        text += QStringLiteral("%1.  %2  %3  %4  %5  %6%7\n")
                    .arg(i + 1, 6)
                    .arg(endedAt(game.endedAt), -16)
                    .arg(game.day, 5)
                    .arg(money(game.cash), 16)
                    .arg(money(game.rivalCash), 16)
                    .arg(outcome(game.outcome))
                    .arg(marked && *marked == game ? QStringLiteral("  ← ") + i18n::translated("ta gra") : QString());
    }
    return text;
}

}  // namespace best_games_text
